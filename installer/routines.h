// The program's routines. None takes an argument; the runtime calls the bound ones
// through the routine table, by the reference stored in the window template.
#pragma once

#include <cstdint>

#include "platform/runtime.h"

namespace kv {

// Start and end.
int ProgramStart();
void InitProgramGlobals();
void OnProgramExit();

// Event handlers (event 0 of their item).
void OnSetupWindowEvent();
void OnQuickInstallClick();
void OnInstallClick();
void OnCustomInstallClick();
void OnAgreeChanged();
void OnBrowseClick();

// The install sequence and its failure flag, the program's one module-level value.
void RunInstall();
extern std::int32_t InstallFailed;

// Routine references as stored in the window template: an index into this table;
// -1 is no routine.
enum RoutineRef : std::int32_t {
  kRefNone = -1,
  kRefOnSetupWindowEvent = 0,
  kRefOnQuickInstallClick = 1,
  kRefOnInstallClick = 2,
  kRefOnCustomInstallClick = 3,
  kRefOnAgreeChanged = 4,
  kRefOnBrowseClick = 5,
};
// The routine a stored reference names, or null for -1 and for any reference outside
// the table.
Routine ResolveRoutine(std::int32_t ref);

}  // namespace kv
