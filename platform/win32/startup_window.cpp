// LoadStartupWindow and RunMessageLoop.

#include "platform/app_runtime.h"
#include "platform/win32/loaded_window.h"
#include "platform/win32/runtime_error.h"
#include "platform/win32/runtime_state.h"

namespace kv {

void LoadStartupWindow(WindowId id) {
  RuntimeState& state = TheRuntimeState();
  const WindowRecord* record =
      state.window_template ? state.window_template->FindWindowRecord(id) : nullptr;
  if (record == nullptr) {
    RaiseRuntimeError(0, kErrStartupWindow);
  }
  std::unique_ptr<LoadedWindow> window = LoadedWindow::Create(*record, state.instance, state.owner);
  if (!window) {
    RaiseRuntimeError(0, kErrStartupWindow);
  }
  LoadedWindow* raw = window.get();
  state.windows.push_back(std::move(window));
  raw->Show();
  // The window's own events after creation; each only while the window still exists.
  for (std::int32_t event : {0, 3, 4}) {
    if (!raw->alive()) {
      break;
    }
    DispatchEvent(id, 0, event);
  }
}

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
