// RunMessageLoop: the runtime's message loop, until the last window of the program is gone.

#include <windows.h>

#include "platform/app_runtime.h"
#include "platform/win32/runtime/loaded_window.h"
#include "platform/win32/runtime/runtime_state.h"

namespace kv {

void RunMessageLoop() {
  RuntimeState& state = TheRuntimeState();
  if (!AnyWindowAlive()) {
    return;
  }
  state.loop_entered = true;
  MSG msg = {};
  for (;;) {
    // Idle work between messages: the windows of this program have no idle routines.
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) {
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  state.exit_code = static_cast<int>(msg.wParam);
}

}  // namespace kv
