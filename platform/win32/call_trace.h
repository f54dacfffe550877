// A test-only record of the runtime's calls into the program: when the environment
// variable KV_CALL_TRACE names a file, one line is appended per call of a bound routine
// ("event <window> <item> <event> <routine reference>") and of an exit routine
// ("exit <position in AtExitList>"). Without the variable nothing is written.
#pragma once

#include <cstdint>

namespace kv {

void TraceEventCall(std::uint32_t window, std::uint32_t item, std::int32_t event,
                    std::int32_t routine_ref);
void TraceExitCall(int position);

}  // namespace kv
