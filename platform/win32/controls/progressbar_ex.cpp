#include "platform/win32/controls/pack_units.h"

namespace kv {

using namespace pack_prop;

ProgressbarEx::ProgressbarEx(UnitId id, HitRect rect, PropertyStore props, Skin skin)
    : Unit(UnitType::kProgressbarEx, id, rect, std::move(props)), skin_(std::move(skin)) {
  visible_property_ = kProgressVisible;
  disabled_property_ = kProgressDisabled;
  if (!this->props().stored()) {
    this->props().SetInt(kProgressVisible, 1);
    this->props().SetInt(kProgressMaximum, 100);
  }
  Clamp();
}

void ProgressbarEx::Clamp() {
  const std::int32_t maximum = std::max<std::int32_t>(0, props().Int(kProgressMaximum));
  props().SetInt(kProgressPosition, std::clamp(props().Int(kProgressPosition), 0, maximum));
}

void ProgressbarEx::OnWritten(int property) {
  if (property == kProgressPosition || property == kProgressMaximum) {
    Clamp();
  }
}

void ProgressbarEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) {
  // Look 1 is the track (look 4 when disabled), look 5 the fill inside its one-pixel edge.
  const bool disabled = LookIndex() == 4;
  const Look* track = disabled && skin_.At(4) != nullptr ? skin_.At(4) : skin_.At(1);
  if (track != nullptr) {
    DrawLook(g, *track, bounds);
  }
  const std::int32_t maximum = props().Int(kProgressMaximum);
  const std::int32_t position = props().Int(kProgressPosition);
  const Look* fill = skin_.At(5);
  if (fill == nullptr || maximum <= 0 || position <= 0) {
    return;
  }
  const int inner_width = bounds.Width - 2;
  const int width = static_cast<int>(static_cast<long long>(inner_width) * position / maximum);
  if (width <= 0) {
    return;
  }
  const int left = props().Int(kProgressDirection) == 0 ? bounds.X + 1
                                                         : bounds.X + 1 + inner_width - width;
  DrawLook(g, *fill, Gdiplus::Rect(left, bounds.Y + 1, width, bounds.Height - 2));
}

}  // namespace kv
