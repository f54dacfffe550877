#include "tools/write_template/window_geometry.h"

#include <map>

#include "platform/unit_types.h"

namespace kv::window_desc {

std::string WindowGeometryText(const WindowDesc& desc) {
  std::map<std::uint32_t, const UnitDesc*> by_id;
  for (const UnitDesc& u : desc.items) {
    by_id[u.id] = &u;
  }
  const UnitDesc& window = desc.items.at(0);
  std::string out = "# role left top width height (window coordinates)\n";
  auto line = [&out](const std::string& role, int left, int top, int width, int height) {
    out += role + ' ' + std::to_string(left) + ' ' + std::to_string(top) + ' ' +
           std::to_string(width) + ' ' + std::to_string(height) + '\n';
  };
  for (const UnitDesc& u : desc.items) {
    if (&u == &window || u.type_word == kTypeWordWindowEx) {
      line(u.role, 0, 0, window.width, window.height);
      continue;
    }
    int left = u.left;
    int top = u.top;
    // Stored parents form a short chain; the bound stops a cycle in a broken description.
    std::uint32_t parent = u.parent;
    for (std::size_t depth = 0; parent != 0 && depth < desc.items.size(); ++depth) {
      auto it = by_id.find(parent);
      if (it == by_id.end()) {
        break;  // not in the list: the unit lies on the window
      }
      left += it->second->left;
      top += it->second->top;
      parent = it->second->parent;
    }
    line(u.role, left, top, u.width, u.height);
  }
  const char* caption[3] = {"MinimizeButton", "MaximizeButton", "CloseButton"};
  for (int i = 0; i < 3; ++i) {
    line(caption[i], window.width - (3 - i) * kCaptionButtonSize, 0, kCaptionButtonSize,
         kCaptionButtonSize);
  }
  return out;
}

}  // namespace kv::window_desc
