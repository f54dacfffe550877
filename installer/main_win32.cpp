// The process entry: the application object runs ProgramStart and the end.
#include <windows.h>

#include "installer/constants.h"
#include "installer/routines.h"
#include "platform/app_runtime.h"
#include "platform/win32/runtime/application.h"
#include "platform/win32/runtime/program_image.h"
#include "platform/win32/base/system_libraries.h"
#ifdef KV_TRACED_BUILD
#include "platform/win32/runtime/call_trace.h"
#endif

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Before anything can load a DLL by name: a DLL planted beside setup.exe must never run.
  kv::RestrictDllSearch();
  kv::PreloadSystemLibraries();
#ifdef KV_TRACED_BUILD
  // The tests' build records the runtime's calls into the routines in KV_CALL_TRACE.
  char trace[MAX_PATH] = {};
  const DWORD n = GetEnvironmentVariableA("KV_CALL_TRACE", trace, MAX_PATH);
  if (n > 0 && n < MAX_PATH) {
    kv::EnableCallTrace(trace);
  }
#endif
  // The routines address their constants inside the segment that the header names.
  kv::SetConstantsSegment(kv::ConstantsSegment(kv::TheProgramHeader()));
  kv::SetRoutineResolver(kv::ResolveRoutine);
  return kv::RunApplication(kv::ProgramStart);
}
