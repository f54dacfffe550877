#include "installer/routines.h"
#include "platform/app_runtime.h"
#include "installer/unit_ids.h"

namespace kv {

void InitProgramGlobals() {
  // Nothing to set: InstallFailed starts false.
}

void OnProgramExit() {}

int ProgramStart() {
  RuntimeInit();
  InitProgramGlobals();
  RuntimeAddAtExit(OnProgramExit);
  LoadStartupWindow(kSetupWindow);
  RunMessageLoop();
  return 0;
}

}  // namespace kv
