#include "platform/win32/runtime/application.h"

#include <windows.h>

#include <vector>

#include "platform/app_runtime.h"
#include "platform/win32/runtime/call_trace.h"
#include "platform/win32/runtime/loaded_window.h"
#include "platform/win32/runtime/runtime_state.h"
#include "platform/win32/runtime/support_libraries.h"

namespace kv {
namespace {

// The end, in its order: events held back, windows released (an open one destroyed with
// its units), AtExitList called once in order and emptied, the support libraries
// detached, OLE last. Yields the value the quit message carried.
int RunEnd() {
  RuntimeState& state = TheRuntimeState();
  state.events_held = true;
  state.windows.clear();
  std::vector<Routine> at_exit;
  at_exit.swap(state.at_exit);
  for (std::size_t i = 0; i < at_exit.size(); ++i) {
    TraceExitCall(static_cast<int>(i));
    at_exit[i]();
  }
  DetachSupportLibraries();
  state.owner.Reset();
  state.ole.End();
  return state.exit_code;
}

}  // namespace

int RunApplication(int (*program_start)()) {
  // The start routine's result is the initialisation's: 0, so there is no loop of the
  // application's own and the end follows at once.
  const int started = program_start();
  if (started != 0) {
    // A start routine that asked for the application's own loop: run it until the quit.
    RunMessageLoop();
  }
  return RunEnd();
}

}  // namespace kv
