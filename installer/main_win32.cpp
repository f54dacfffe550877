// The process entry: the application object runs ProgramStart and the end.
#include <windows.h>

#include "installer/routines.h"
#include "platform/app_runtime.h"
#include "platform/win32/application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  kv::SetRoutineResolver(kv::ResolveRoutine);
  return kv::RunApplication(kv::ProgramStart);
}
