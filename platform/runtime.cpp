#include "platform/runtime.h"

#include <cstdlib>

namespace kv {
namespace {
Runtime* g_runtime = nullptr;
}  // namespace

Runtime& CurrentRuntime() {
  if (g_runtime == nullptr) {
    std::abort();  // a routine ran before start-up set the runtime: a bug, not input
  }
  return *g_runtime;
}

void SetCurrentRuntime(Runtime* runtime) { g_runtime = runtime; }

}  // namespace kv
