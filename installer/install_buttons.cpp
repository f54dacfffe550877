#include <cstring>

#include "installer/constants.h"
#include "installer/routines.h"
#include "installer/unit_ids.h"

namespace kv {
namespace {

constexpr int kMbIconExclamation = 0x30;

// Shared by both install buttons; the quick one also hides "自定义安装", which the move
// into the directory choice has already hidden for the other.
void StartInstall(bool hide_custom_button) {
  Runtime& rt = CurrentRuntime();
  bool empty;
  {
    // Exactly empty only: blanks are a directory text like any other.
    const Text dir = rt.ReadUnitText(kSetupWindow, kInstallDirEdit, prop::kEditText);
    empty = std::strcmp(dir.c_str(), ConstText(constants::kEmptyText)) == 0;
  }
  if (empty) {
    rt.ShowMessageBox(ConstText(constants::kEmptyDirWarning), kMbIconExclamation,
                      ConstText(constants::kWarningCaption));
    return;
  }
  rt.WriteUnitInt(kSetupWindow, kInstallProgress, prop::kProgressVisible, 1);
  if (hide_custom_button) {
    rt.WriteUnitInt(kSetupWindow, kCustomInstallButton, prop::kButtonVisible, 0);
  }
  RunInstall();
}

}  // namespace

void OnQuickInstallClick() { StartInstall(true); }
void OnInstallClick() { StartInstall(false); }

}  // namespace kv
