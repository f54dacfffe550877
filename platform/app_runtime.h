// The application runtime's start, window and loop services that ProgramStart calls.
// Implemented by the Win32 runtime (platform/win32). Each reports its own failures as a
// run-time error (RaiseRuntimeError) and then does not return.
#pragma once

#include <cstdint>

#include "platform/runtime.h"

namespace kv {

// How a stored routine reference becomes a routine; given by the program before start.
using RoutineResolver = Routine (*)(std::int32_t ref);
void SetRoutineResolver(RoutineResolver resolver);

// Runtime helper 6: OLE for the thread, current directory the program's own folder, the
// hidden owner window, the support libraries told the notification routine, the window
// template loaded from the program header and its bindings resolved.
void RuntimeInit();
// Runtime helper 3: adds `routine` to AtExitList unless the list already holds it.
void RuntimeAddAtExit(Routine routine);
// Creates the window and its units from the template, then raises its events 0, 3, 4.
void LoadStartupWindow(WindowId window);
// Dispatches messages until the quit message; returns at once when no window is alive.
void RunMessageLoop();

// The run-time error box ("运行时出错!" ...), then the end without AtExitList, exit -1.
[[noreturn]] void RaiseRuntimeError(std::int32_t code, const char* text);

}  // namespace kv
