#include "platform/win32/runtime/call_trace.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace kv {
namespace {

char g_trace_path[MAX_PATH] = {};

void Append(const char* line) {
  if (g_trace_path[0] == '\0') {
    return;
  }
  if (FILE* f = std::fopen(g_trace_path, "ab")) {
    std::fputs(line, f);
    std::fclose(f);
  }
}

}  // namespace

void EnableCallTrace(const char* path) {
  const std::size_t n = path != nullptr ? std::strlen(path) : 0;
  if (n == 0 || n >= sizeof(g_trace_path)) {
    g_trace_path[0] = '\0';
    return;
  }
  std::memcpy(g_trace_path, path, n + 1);
}

void TraceEventCall(std::uint32_t window,
                    std::uint32_t item,
                    std::int32_t event,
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
