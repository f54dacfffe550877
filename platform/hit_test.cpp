#include "platform/hit_test.h"

#include <algorithm>
#include <functional>

namespace kv {
namespace {

HitRect Intersect(const HitRect& a, const HitRect& b) {
  const int left = std::max(a.left, b.left);
  const int top = std::max(a.top, b.top);
  const int right = std::min(a.left + a.width, b.left + b.width);
  const int bottom = std::min(a.top + a.height, b.top + b.height);
  if (right <= left || bottom <= top) {
    return HitRect{left, top, 0, 0};
  }
  return HitRect{left, top, right - left, bottom - top};
}

bool ValidIndex(std::span<const HitNode> nodes, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < nodes.size();
}

// Containers must come earlier; anything else ends the walk (a malformed list is treated
// as if the unit lay on the window).
int ParentOf(std::span<const HitNode> nodes, int index) {
  const int parent = nodes[index].parent;
  return (parent >= 0 && parent < index) ? parent : -1;
}

// The node and every container above it have `flag` set.
bool SetInChain(std::span<const HitNode> nodes, int index, bool HitNode::*flag) {
  if (!ValidIndex(nodes, index)) {
    return false;
  }
  for (int i = index; i >= 0; i = ParentOf(nodes, i)) {
    if (!(nodes[i].*flag)) {
      return false;
    }
  }
  return true;
}

}  // namespace

HitRect AbsoluteRect(std::span<const HitNode> nodes, int index) {
  if (!ValidIndex(nodes, index)) {
    return {};
  }
  HitRect r = nodes[index].rect;
  for (int p = ParentOf(nodes, index); p >= 0; p = ParentOf(nodes, p)) {
    r.left += nodes[p].rect.left;
    r.top += nodes[p].rect.top;
  }
  return r;
}

HitRect VisibleRect(std::span<const HitNode> nodes,
                    int index,
                    int window_width,
                    int window_height) {
  if (!ValidIndex(nodes, index)) {
    return {};
  }
  HitRect r = Intersect(AbsoluteRect(nodes, index), HitRect{0, 0, window_width, window_height});
  for (int p = ParentOf(nodes, index); p >= 0; p = ParentOf(nodes, p)) {
    r = Intersect(r, AbsoluteRect(nodes, p));
  }
  return r;
}

bool IsShown(std::span<const HitNode> nodes, int index) {
  return SetInChain(nodes, index, &HitNode::visible);
}

bool IsEnabledInChain(std::span<const HitNode> nodes, int index) {
  return SetInChain(nodes, index, &HitNode::enabled);
}

int HitTest(std::span<const HitNode> nodes, int window_width, int window_height, int x, int y) {
  for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
    if (IsShown(nodes, i) && IsEnabledInChain(nodes, i) &&
        VisibleRect(nodes, i, window_width, window_height).Contains(x, y)) {
      return i;
    }
  }
  return -1;
}

std::vector<int> PaintOrder(std::span<const StackItem> stored) {
  const int n = static_cast<int>(stored.size());
  auto find = [&](std::uint32_t id) {
    for (int i = 0; i < n; ++i) {
      if (stored[i].id == id) {
        return i;
      }
    }
    return -1;
  };
  // Container index of each unit; -1 for the window. A unit that names itself, or a chain
  // that loops, is put on the window so every unit is painted exactly once.
  std::vector<int> parent(n, -1);
  for (int i = 0; i < n; ++i) {
    const int p = stored[i].parent == 0 ? -1 : find(stored[i].parent);
    parent[i] = (p == i) ? -1 : p;
  }
  for (int i = 0; i < n; ++i) {
    int steps = 0;
    for (int p = parent[i]; p >= 0 && steps <= n; p = parent[p]) {
      ++steps;
    }
    if (steps > n) {
      parent[i] = -1;
    }
  }
  std::vector<int> order;
  order.reserve(n);
  std::function<void(int)> add_children = [&](int container) {
    for (int i = n - 1; i >= 0; --i) {
      if (parent[i] == container) {
        order.push_back(i);
        add_children(i);
      }
    }
  };
  add_children(-1);
  return order;
}

}  // namespace kv
