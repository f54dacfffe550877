// LabelEx, PictureEx and MinutesboxEx: units that only draw themselves.
#include "platform/win32/controls/pack_units.h"
#include "platform/win32/controls/picture_cache.h"

namespace kv {

using namespace pack_prop;

LabelEx::LabelEx(UnitId id, HitRect rect, PropertyStore props)
    : Unit(UnitType::kLabelEx, id, rect, std::move(props)) {
  visible_property_ = kLabelVisible;
  if (!this->props().stored()) {
    this->props().SetInt(kLabelVisible, 1);
    this->props().SetInt(kLabelWrap, 1);
  }
  font_ = FontSpecFromValue(this->props().Custom(kLabelFont));
}

void LabelEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) {
  const int align = std::clamp(props().Int(kLabelAlign), 0, 8);
  const TextLayout layout{align / 3, align % 3, props().Logical(kLabelWrap)};
  DrawUnitText(g, props().Str(kLabelText), font_,
               ColourWithAlpha(props().Int(kLabelColour), font_.alpha),
               Gdiplus::RectF(static_cast<Gdiplus::REAL>(bounds.X),
                              static_cast<Gdiplus::REAL>(bounds.Y),
                              static_cast<Gdiplus::REAL>(bounds.Width),
                              static_cast<Gdiplus::REAL>(bounds.Height)),
               layout);
}

PictureEx::PictureEx(UnitId id, HitRect rect, PropertyStore props, Skin skin)
    : Unit(UnitType::kPictureEx, id, rect, std::move(props)), skin_(std::move(skin)) {
  visible_property_ = kPictureVisible;
  disabled_property_ = kPictureDisabled;
  if (!this->props().stored()) {
    this->props().SetInt(kPictureVisible, 1);
  }
  const ByteSpan file = this->props().Custom(kPicturePicture);
  if (file.size() > 4) {
    picture_ = ThePictureCache().Decode(file);
  }
}

void PictureEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) {
  if (picture_ != nullptr) {
    const int pw = static_cast<int>(picture_->GetWidth());
    const int ph = static_cast<int>(picture_->GetHeight());
    Gdiplus::Rect target(bounds.X, bounds.Y, pw, ph);
    switch (props().Int(kPictureMode)) {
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
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    g.DrawImage(picture_, target, 0, 0, pw, ph, Gdiplus::UnitPixel);
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeDefault);
    g.SetInterpolationMode(Gdiplus::InterpolationModeDefault);
  }
  if (const Look* look = skin_.At(LookIndex())) {
    DrawLook(g, *look, bounds, LookPart::kFrameOnly);
  }
}

MinutesboxEx::MinutesboxEx(UnitId id, HitRect rect, PropertyStore props, Skin skin)
    : Unit(UnitType::kMinutesboxEx, id, rect, std::move(props)), skin_(std::move(skin)) {
  visible_property_ = kPanelVisible;
  disabled_property_ = kPanelDisabled;
  if (!this->props().stored()) {
    this->props().SetInt(kPanelVisible, 1);
  }
  font_ = FontSpecFromValue(this->props().Custom(kPanelFont));
}

void MinutesboxEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) {
  // Look 1 is the body, look 4 the frame around it.
  if (const Look* body = skin_.At(1)) {
    DrawLook(g, *body, bounds);
  }
  if (const Look* frame = skin_.At(4)) {
    DrawLook(g, *frame, bounds, LookPart::kFrameOnly);
  }
  const std::string& title = props().Str(kPanelTitle);
  if (!title.empty()) {
    DrawUnitText(g, title, font_, ColourWithAlpha(props().Int(kPanelColour), font_.alpha),
                 Gdiplus::RectF(static_cast<Gdiplus::REAL>(bounds.X + 8),
                                static_cast<Gdiplus::REAL>(bounds.Y),
                                static_cast<Gdiplus::REAL>(bounds.Width - 16), 24.0f),
                 TextLayout{0, 1, false});
  }
}

}  // namespace kv
