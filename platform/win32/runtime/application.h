// The application object: constructs the runtime, runs the program's start routine from
// its initialisation and, since that returns 0, skips its own message loop and goes
// straight to the end (held-back events, windows released, AtExitList, OLE last).
#pragma once

namespace kv {

// Runs `program_start` and then the end; the process exit code (0 on a normal end).
int RunApplication(int (*program_start)());

}  // namespace kv
