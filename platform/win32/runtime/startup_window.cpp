// LoadStartupWindow: the start-up window made from the template, shown, and its first events.

#include "platform/app_runtime.h"
#include "platform/win32/runtime/loaded_window.h"
#include "platform/win32/runtime/runtime_error.h"
#include "platform/win32/runtime/runtime_state.h"

namespace kv {

void LoadStartupWindow(WindowId id) {
  RuntimeState& state = TheRuntimeState();
  const WindowRecord* record =
      state.window_template ? state.window_template->FindWindowRecord(id) : nullptr;
  if (record == nullptr) {
    RaiseRuntimeError(0, kErrStartupWindow);
  }
  std::unique_ptr<LoadedWindow> window =
      LoadedWindow::Create(*record, state.instance, state.owner.get());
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

}  // namespace kv
