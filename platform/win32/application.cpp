#include "platform/win32/application.h"

#include <windows.h>

#include "platform/app_runtime.h"

namespace kv {
namespace {
RoutineResolver g_resolver = nullptr;
}  // namespace

void SetRoutineResolver(RoutineResolver resolver) { g_resolver = resolver; }
void RuntimeInit() {}
void RuntimeAddAtExit(Routine) {}
void LoadStartupWindow(WindowId) {}
void RunMessageLoop() {}
void RaiseRuntimeError(std::int32_t, const char*) { ExitProcess(static_cast<UINT>(-1)); }

int RunApplication(int (*program_start)()) {
  program_start();
  return 0;
}

}  // namespace kv
