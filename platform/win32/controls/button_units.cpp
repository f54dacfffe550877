// ButtonEx, SuperbuttonEx and ChoiceboxEx: the units that raise a click.
#include "platform/win32/controls/graphics_state.h"
#include "platform/win32/controls/pack_units.h"

namespace kv {

using namespace prop;

namespace {

const Gdiplus::Color kDisabledText(255, 160, 160, 160);
const Gdiplus::ARGB kTheme = 0xFF0088FF;

}  // namespace

ButtonEx::ButtonEx(UnitId id, UnitModel model, Skin skin)
    : Unit(id, std::move(model)),
      skin_(std::move(skin)),
      font_(FontSpecFromValue(this->model().Custom(kButtonFont))) {}

void ButtonEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) {
  if (const Look* drawn = skin_.AtOrNormal(look)) {
    DrawLook(g, *drawn, bounds);
  }
  const Gdiplus::Color colour =
      look == 4 ? kDisabledText : ColourWithAlpha(model().ReadInt(kButtonColour), font_.alpha);
  DrawUnitText(g, model().Str(kButtonCaption), font_, colour, ToRectF(bounds),
               TextLayout{1, 1, false});
}

SuperbuttonEx::SuperbuttonEx(UnitId id, UnitModel model, Skin skin)
    : Unit(id, std::move(model)),
      skin_(std::move(skin)),
      font_(FontSpecFromValue(this->model().Custom(kSuperbuttonFont))),
      icon_(PictureFromValue(this->model().Custom(kSuperbuttonIcon))) {}

void SuperbuttonEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) {
  // Looks 1 to 4 by state; a skin that leaves the hovered and pressed looks empty gives
  // them in its further looks 5 and 6.
  const Look* drawn = skin_.At(look);
  if (drawn == nullptr && look == 2) {
    drawn = skin_.At(5);
  } else if (drawn == nullptr && look == 3) {
    drawn = skin_.At(6);
  }
  if (drawn != nullptr) {
    DrawLook(g, *drawn, bounds);
  }
  const std::string& text = model().Str(kSuperbuttonText);
  const int gap = text.empty() ? 0 : model().ReadInt(kSuperbuttonGap);
  const int text_height = text.empty() ? 0 : font_.size + 2;
  if (icon_ != nullptr) {
    const int stored_width = model().ReadInt(kSuperbuttonIconWidth);
    const int stored_height = model().ReadInt(kSuperbuttonIconHeight);
    const int iw = stored_width > 0 ? stored_width : static_cast<int>(icon_->GetWidth());
    const int ih = stored_height > 0 ? stored_height : static_cast<int>(icon_->GetHeight());
    const int top = bounds.Y + (bounds.Height - ih - gap - text_height) / 2;
    {
      const GraphicsStateScope scaled(g, kScaledPictureModes);
      g.DrawImage(icon_, Gdiplus::Rect(bounds.X + (bounds.Width - iw) / 2, top, iw, ih), 0, 0,
                  static_cast<INT>(icon_->GetWidth()), static_cast<INT>(icon_->GetHeight()),
                  Gdiplus::UnitPixel);
    }
    if (!text.empty()) {
      DrawUnitText(g, text, font_,
                   ColourWithAlpha(model().ReadInt(kSuperbuttonColour), font_.alpha),
                   ToRectF(Gdiplus::Rect(bounds.X, top + ih + gap, bounds.Width, text_height)),
                   TextLayout{1, 0, false});
    }
  } else {
    DrawUnitText(g, text, font_, ColourWithAlpha(model().ReadInt(kSuperbuttonColour), font_.alpha),
                 ToRectF(bounds), TextLayout{1, 1, false});
  }
}

ChoiceboxEx::ChoiceboxEx(UnitId id, UnitModel model)
    : Unit(id, std::move(model)), font_(FontSpecFromValue(this->model().Custom(kChoiceFont))) {}

void ChoiceboxEx::OnClick() {
  Changed(model().WriteInt(kChoiceChecked, model().Logical(kChoiceChecked) ? 0 : 1), rect());
  Unit::OnClick();
}

void ChoiceboxEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) {
  // The pack's own check-box look: a 14-pixel box at the left, vertically centred, in the
  // theme blue; ticked, it is filled and carries a white tick.
  const int box = 14;
  const Gdiplus::Rect square(bounds.X + 2, bounds.Y + (bounds.Height - box) / 2, box, box);
  const Gdiplus::Color edge = look == 4   ? Gdiplus::Color(255, 180, 180, 180)
                              : look == 1 ? Gdiplus::Color(kTheme)
                                          : Gdiplus::Color(255, 0, 110, 220);
  {
    const GraphicsStateScope smooth(g, {.smoothing = Gdiplus::SmoothingModeAntiAlias});
    if (model().Logical(kChoiceChecked)) {
      Gdiplus::SolidBrush fill(edge);
      g.FillRectangle(&fill, square);
      Gdiplus::Pen tick(Gdiplus::Color(255, 255, 255, 255), 2.0f);
      const Gdiplus::PointF points[3] = {
          {static_cast<Gdiplus::REAL>(square.X + 3), static_cast<Gdiplus::REAL>(square.Y + 7)},
          {static_cast<Gdiplus::REAL>(square.X + 6), static_cast<Gdiplus::REAL>(square.Y + 10)},
          {static_cast<Gdiplus::REAL>(square.X + 11), static_cast<Gdiplus::REAL>(square.Y + 4)}};
      g.DrawLines(&tick, points, 3);
    } else {
      Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
      g.FillRectangle(&white, square);
      Gdiplus::Pen pen(edge, 1.0f);
      g.DrawRectangle(&pen, Gdiplus::Rect(square.X, square.Y, box - 1, box - 1));
    }
  }
  const int text_left = box + 8;
  const Gdiplus::Color colour =
      look == 4 ? kDisabledText : ColourWithAlpha(model().ReadInt(kChoiceColour), font_.alpha);
  // Layout 1 (and any other): left-aligned, vertically centred, wrapping allowed.
  const int layout = model().ReadInt(kChoiceLayout);
  const TextLayout text_layout{layout == 2 ? 2 : 0, 1, true};
  DrawUnitText(g, model().Str(kChoiceText), font_, colour,
               ToRectF(Gdiplus::Rect(bounds.X + text_left, bounds.Y, bounds.Width - text_left,
                                     bounds.Height)),
               text_layout);
}

}  // namespace kv
