// Where each unit of a window description lies in window coordinates, as text for the
// end-to-end tests and the benchmark to click on and to compare regions of:
//
//   # role left top width height
//   SetupWindow 0 0 694 410
//   QuickInstallButton 224 282 232 48
//   ...
//
// One line per item in stored order (a unit inside a container is offset by every
// container around it), then the WindowEx caption strip's three buttons, which the pack
// places at the window's top right: MinimizeButton, MaximizeButton, CloseButton. The
// window's own item and the window skin cover the whole window. Nothing is clipped.
#pragma once

#include <string>

#include "installer/resources/window/setup_window_description.h"

namespace kv::window_desc {

std::string WindowGeometryText(const WindowDesc& desc);

}  // namespace kv::window_desc
