// ButtonEx, SuperbuttonEx and ChoiceboxEx: the units that raise a click.
#include "platform/win32/controls/pack_units.h"
#include "platform/win32/controls/picture_cache.h"

namespace kv {

using namespace pack_prop;

namespace {

Gdiplus::RectF ToF(const Gdiplus::Rect& r) {
  return Gdiplus::RectF(static_cast<Gdiplus::REAL>(r.X), static_cast<Gdiplus::REAL>(r.Y),
                        static_cast<Gdiplus::REAL>(r.Width), static_cast<Gdiplus::REAL>(r.Height));
}

const Gdiplus::Color kDisabledText(255, 160, 160, 160);
const Gdiplus::ARGB kTheme = 0xFF0088FF;

}  // namespace

ButtonEx::ButtonEx(UnitId id, HitRect rect, PropertyStore props, Skin skin)
    : Unit(UnitType::kButtonEx, id, rect, std::move(props)), skin_(std::move(skin)) {
  visible_property_ = kButtonVisible;
  disabled_property_ = kButtonDisabled;
  if (!this->props().stored()) {
    this->props().SetInt(kButtonVisible, 1);
  }
  font_ = FontSpecFromValue(this->props().Custom(kButtonFont));
}

void ButtonEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) {
  const int index = LookIndex();
  const Look* look = skin_.At(index);
  if (look == nullptr) {
    look = skin_.At(1);
  }
  if (look != nullptr) {
    DrawLook(g, *look, bounds);
  }
  const Gdiplus::Color colour = index == 4
                                    ? kDisabledText
                                    : ColourWithAlpha(props().Int(kButtonColour), font_.alpha);
  DrawUnitText(g, props().Str(kButtonCaption), font_, colour, ToF(bounds), TextLayout{1, 1, false});
}

SuperbuttonEx::SuperbuttonEx(UnitId id, HitRect rect, PropertyStore props, Skin skin)
    : Unit(UnitType::kSuperbuttonEx, id, rect, std::move(props)), skin_(std::move(skin)) {
  visible_property_ = kSuperVisible;
  disabled_property_ = kSuperDisabled;
  if (!this->props().stored()) {
    this->props().SetInt(kSuperVisible, 1);
    this->props().SetInt(kSuperIconAbove, 1);
  }
  font_ = FontSpecFromValue(this->props().Custom(kSuperFont));
  const ByteSpan file = this->props().Custom(kSuperIcon);
  if (file.size() > 4) {
    icon_ = ThePictureCache().Decode(file);
  }
}

void SuperbuttonEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) {
  // Looks 1 to 4 by state; a skin that leaves the hovered and pressed looks empty gives
  // them in its further looks 5 and 6.
  const int index = LookIndex();
  const Look* look = skin_.At(index);
  if (look == nullptr && index == 2) {
    look = skin_.At(5);
  } else if (look == nullptr && index == 3) {
    look = skin_.At(6);
  }
  if (look != nullptr) {
    DrawLook(g, *look, bounds);
  }
  const std::string& text = props().Str(kSuperText);
  const int gap = text.empty() ? 0 : props().Int(kSuperGap);
  const int text_height = text.empty() ? 0 : font_.size + 2;
  if (icon_ != nullptr) {
    const int iw = props().Int(kSuperIconWidth) > 0 ? props().Int(kSuperIconWidth)
                                                    : static_cast<int>(icon_->GetWidth());
    const int ih = props().Int(kSuperIconHeight) > 0 ? props().Int(kSuperIconHeight)
                                                     : static_cast<int>(icon_->GetHeight());
    const int top = bounds.Y + (bounds.Height - ih - gap - text_height) / 2;
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    g.DrawImage(icon_, Gdiplus::Rect(bounds.X + (bounds.Width - iw) / 2, top, iw, ih), 0, 0,
                static_cast<INT>(icon_->GetWidth()), static_cast<INT>(icon_->GetHeight()),
                Gdiplus::UnitPixel);
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeDefault);
    g.SetInterpolationMode(Gdiplus::InterpolationModeDefault);
    if (!text.empty()) {
      DrawUnitText(g, text, font_, ColourWithAlpha(props().Int(kSuperColour), font_.alpha),
                   Gdiplus::RectF(static_cast<Gdiplus::REAL>(bounds.X),
                                  static_cast<Gdiplus::REAL>(top + ih + gap),
                                  static_cast<Gdiplus::REAL>(bounds.Width),
                                  static_cast<Gdiplus::REAL>(text_height)),
                   TextLayout{1, 0, false});
    }
  } else {
    DrawUnitText(g, text, font_, ColourWithAlpha(props().Int(kSuperColour), font_.alpha),
                 ToF(bounds), TextLayout{1, 1, false});
  }
}

ChoiceboxEx::ChoiceboxEx(UnitId id, HitRect rect, PropertyStore props)
    : Unit(UnitType::kChoiceboxEx, id, rect, std::move(props)) {
  visible_property_ = kChoiceVisible;
  disabled_property_ = kChoiceDisabled;
  if (!this->props().stored()) {
    this->props().SetInt(kChoiceVisible, 1);
    this->props().SetInt(kChoiceLayout, 1);
  }
  font_ = FontSpecFromValue(this->props().Custom(kChoiceFont));
}

void ChoiceboxEx::OnClick() {
  props().SetInt(kChoiceChecked, props().Logical(kChoiceChecked) ? 0 : 1);
  if (host() != nullptr) {
    host()->Redraw(*this);
  }
  Unit::OnClick();
}

void ChoiceboxEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) {
  // The pack's own check-box look: a 14-pixel box at the left, vertically centred, in the
  // theme blue; ticked, it is filled and carries a white tick.
  const int index = LookIndex();
  const int box = 14;
  const Gdiplus::Rect square(bounds.X + 2, bounds.Y + (bounds.Height - box) / 2, box, box);
  const Gdiplus::Color edge = index == 4   ? Gdiplus::Color(255, 180, 180, 180)
                              : index == 1 ? Gdiplus::Color(kTheme)
                                           : Gdiplus::Color(255, 0, 110, 220);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  if (props().Logical(kChoiceChecked)) {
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
  g.SetSmoothingMode(Gdiplus::SmoothingModeDefault);
  const int text_left = box + 8;
  const Gdiplus::Color colour = index == 4
                                    ? kDisabledText
                                    : ColourWithAlpha(props().Int(kChoiceColour), font_.alpha);
  // Layout 1 (and any other): left-aligned, vertically centred, wrapping allowed.
  const int layout = props().Int(kChoiceLayout);
  const TextLayout text_layout{layout == 2 ? 2 : 0, 1, true};
  DrawUnitText(g, props().Str(kChoiceText), font_, colour,
               Gdiplus::RectF(static_cast<Gdiplus::REAL>(bounds.X + text_left),
                              static_cast<Gdiplus::REAL>(bounds.Y),
                              static_cast<Gdiplus::REAL>(bounds.Width - text_left),
                              static_cast<Gdiplus::REAL>(bounds.Height)),
               text_layout);
}

}  // namespace kv
