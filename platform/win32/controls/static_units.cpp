// LabelEx, PictureEx and MinutesboxEx: units that only draw themselves.
#include "platform/win32/controls/graphics_state.h"
#include "platform/win32/controls/pack_units.h"

namespace kv {

using namespace prop;

LabelEx::LabelEx(UnitId id, UnitModel model)
    : Unit(id, std::move(model)), font_(FontSpecFromValue(this->model().Custom(kLabelFont))) {}

void LabelEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int /*look*/) {
  const int align = std::clamp(model().ReadInt(kLabelAlign), 0, 8);
  const TextLayout layout{align / 3, align % 3, model().Logical(kLabelWrap)};
  DrawUnitText(g, model().Str(kLabelText), font_,
               ColourWithAlpha(model().ReadInt(kLabelColour), font_.alpha), ToRectF(bounds),
               layout);
}

PictureEx::PictureEx(UnitId id, UnitModel model, Skin skin)
    : Unit(id, std::move(model)),
      skin_(std::move(skin)),
      picture_(PictureFromValue(this->model().Custom(kPicturePicture))) {}

void PictureEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) {
  if (picture_ != nullptr) {
    const int pw = static_cast<int>(picture_->GetWidth());
    const int ph = static_cast<int>(picture_->GetHeight());
    Gdiplus::Rect target(bounds.X, bounds.Y, pw, ph);
    switch (model().ReadInt(kPictureMode)) {
      case 0:  // as it is, at the top left
        break;
      case 1:  // stretched over the content area
        target = bounds;
        break;
      default:  // centred
        target.X = bounds.X + (bounds.Width - pw) / 2;
        target.Y = bounds.Y + (bounds.Height - ph) / 2;
        break;
    }
    const GraphicsStateScope scaled(g, kScaledPictureModes);
    g.DrawImage(picture_, target, 0, 0, pw, ph, Gdiplus::UnitPixel);
  }
  if (const Look* drawn = skin_.At(look)) {
    DrawLook(g, *drawn, bounds, LookPart::kFrameOnly);
  }
}

MinutesboxEx::MinutesboxEx(UnitId id, UnitModel model, Skin skin)
    : Unit(id, std::move(model)),
      skin_(std::move(skin)),
      font_(FontSpecFromValue(this->model().Custom(kPanelFont))) {}

void MinutesboxEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int /*look*/) {
  // Look 1 is the body, look 4 the frame around it.
  if (const Look* body = skin_.At(1)) {
    DrawLook(g, *body, bounds);
  }
  if (const Look* frame = skin_.At(4)) {
    DrawLook(g, *frame, bounds, LookPart::kFrameOnly);
  }
  const std::string& title = model().Str(kPanelTitle);
  if (!title.empty()) {
    DrawUnitText(g, title, font_, ColourWithAlpha(model().ReadInt(kPanelColour), font_.alpha),
                 ToRectF(Gdiplus::Rect(bounds.X + 8, bounds.Y, bounds.Width - 16, 24)),
                 TextLayout{0, 1, false});
  }
}

}  // namespace kv
