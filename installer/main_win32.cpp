// The process entry: the application object runs ProgramStart and the end.
#include <windows.h>

#include "installer/constants.h"
#include "installer/routines.h"
#include "platform/app_runtime.h"
#include "platform/win32/application.h"
#include "platform/win32/program_image.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The routines address their constants inside the segment that the header names.
  kv::SetConstantsSegment(kv::ConstantsSegment(kv::TheProgramHeader()));
  kv::SetRoutineResolver(kv::ResolveRoutine);
  return kv::RunApplication(kv::ProgramStart);
}
