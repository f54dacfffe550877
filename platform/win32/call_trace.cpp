#include "platform/win32/call_trace.h"

#include <windows.h>

#include <cstdio>

namespace kv {
namespace {

void Append(const char* line) {
  char path[MAX_PATH] = {};
  const DWORD n = GetEnvironmentVariableA("KV_CALL_TRACE", path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) {
    return;
  }
  if (FILE* f = std::fopen(path, "ab")) {
    std::fputs(line, f);
    std::fclose(f);
  }
}

}  // namespace

void TraceEventCall(std::uint32_t window, std::uint32_t item, std::int32_t event,
                    std::int32_t routine_ref) {
  char line[96];
  std::snprintf(line, sizeof(line), "event %08X %08X %d %d\n", static_cast<unsigned>(window),
                static_cast<unsigned>(item), static_cast<int>(event),
                static_cast<int>(routine_ref));
  Append(line);
}

void TraceExitCall(int position) {
  char line[32];
  std::snprintf(line, sizeof(line), "exit %d\n", position);
  Append(line);
}

}  // namespace kv
