#include "platform/win32/controls/pack_units.h"

namespace kv {

using namespace prop;

ProgressbarEx::ProgressbarEx(UnitId id, UnitModel model, Skin skin)
    : Unit(id, std::move(model)), skin_(std::move(skin)) {}

void ProgressbarEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) {
  // Look 1 is the track (look 4 when disabled), look 5 the fill inside its one-pixel edge.
  const bool disabled = look == 4;
  const Look* track = disabled && skin_.At(4) != nullptr ? skin_.At(4) : skin_.At(1);
  if (track != nullptr) {
    DrawLook(g, *track, bounds);
  }
  const std::int32_t maximum = model().ReadInt(kProgressMaximum);
  const std::int32_t position = model().ReadInt(kProgressPosition);
  const Look* fill = skin_.At(5);
  if (fill == nullptr || maximum <= 0 || position <= 0) {
    return;
  }
  const int inner_width = bounds.Width - 2;
  const int width = static_cast<int>(static_cast<long long>(inner_width) * position / maximum);
  if (width <= 0) {
    return;
  }
  const int left =
      model().ReadInt(kProgressDirection) == 0 ? bounds.X + 1 : bounds.X + 1 + inner_width - width;
  DrawLook(g, *fill, Gdiplus::Rect(left, bounds.Y + 1, width, bounds.Height - 2));
}

}  // namespace kv
