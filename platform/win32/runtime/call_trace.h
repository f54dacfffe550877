// A test-only record of the runtime's calls into the program: once EnableCallTrace has
// named a file, one line is appended per call of a bound routine ("event <window> <item>
// <event> <routine reference>") and of an exit routine ("exit <position in AtExitList>").
// Only the test build of the program (setup_traced.exe) enables it; setup.exe writes
// nothing.
#pragma once

#include <cstdint>

namespace kv {

// `path` longer than MAX_PATH - 1 bytes leaves the trace off.
void EnableCallTrace(const char* path);

void TraceEventCall(std::uint32_t window,
                    std::uint32_t item,
                    std::int32_t event,
                    std::int32_t routine_ref);
void TraceExitCall(int position);

}  // namespace kv
