// The Win32 runtime's process-wide state: what RuntimeInit sets up and the end takes
// down. One instance, on the user-interface thread only.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/app_runtime.h"
#include "platform/window_template.h"
#include "platform/win32/base/handles.h"
#include "platform/win32/controls/graphics_session.h"

namespace kv {

class LoadedWindow;

struct RuntimeState {
  HINSTANCE instance = nullptr;
  OleScope ole;
  // GDI+ for the control pack: started on the first window, ended with the pack.
  GraphicsSession graphics;
  OwnedWindow owner;  // the hidden owner window of the program's windows
  RoutineResolver resolver = nullptr;
  std::optional<WindowTemplate> window_template;
  // Resolved bindings: (window, item) to the routines of its events, in stored order.
  struct Bound {
    std::int32_t event = 0;
    std::int32_t ref = -1;
    Routine routine = nullptr;
  };
  std::map<std::pair<WindowId, std::uint32_t>, std::vector<Bound>> bindings;
  // The window and unit of the event being handled.
  WindowId current_window = 0;
  std::uint32_t current_unit = 0;
  std::vector<Routine> at_exit;  // AtExitList
  // Unit events are dropped (not deferred) while set: during unit creation and from the
  // start of the end or of a run-time error on.
  bool events_held = false;
  bool loop_entered = false;
  int exit_code = 0;  // the value the quit message carried
  std::vector<std::unique_ptr<LoadedWindow>> windows;
  IconHandle icon_big;
  IconHandle icon_small;
};

RuntimeState& TheRuntimeState();

}  // namespace kv
