// Stacking and hit testing of windowless units, as pure functions of their rectangles
// and states, so they can be tested without a window.
//
// A unit list is kept in paint order: back to front, every container before the units
// inside it. Rectangles are relative to the container's origin (the window's client area
// for units that lie directly on the window). A unit is shown when it and every container
// around it are visible; it can be hit when it is shown, enabled (containers included),
// and the point lies inside its rectangle, inside every container's rectangle and inside
// the window. The frontmost such unit is hit; hidden and disabled units let the point
// through to what lies beneath them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kv {

struct HitRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool Contains(int x, int y) const {
    return x >= left && y >= top && x - left < width && y - top < height;
  }
};

struct HitNode {
  int parent = -1;  // index of the container in the same list (earlier); -1: the window
  HitRect rect;     // relative to the container
  bool visible = true;
  bool enabled = true;
};

// The rectangle in window coordinates (container offsets added, nothing clipped).
HitRect AbsoluteRect(std::span<const HitNode> nodes, int index);
// The absolute rectangle clipped by every container and by the window; may be empty.
HitRect VisibleRect(std::span<const HitNode> nodes, int index, int window_width, int window_height);
// It and every container visible.
bool IsShown(std::span<const HitNode> nodes, int index);
// It and every container enabled.
bool IsEnabledInChain(std::span<const HitNode> nodes, int index);
// The index of the frontmost unit hit at (x, y) in window coordinates, or -1.
int HitTest(std::span<const HitNode> nodes, int window_width, int window_height, int x, int y);

// A stored unit for stacking: its identifier and its container's (0: the window).
struct StackItem {
  std::uint32_t id = 0;
  std::uint32_t parent = 0;
};
// Paint order (back to front) of units given in stored order: within one container the
// first stored unit is topmost, so siblings are painted from the last stored to the first;
// each container is followed by the units inside it. A unit whose container is not in the
// list lies on the window. Yields indices into `stored`.
std::vector<int> PaintOrder(std::span<const StackItem> stored);

}  // namespace kv
