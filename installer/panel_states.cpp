#include "installer/routines.h"
#include "installer/unit_ids.h"

namespace kv {

// The agreement switch: the three install buttons are disabled exactly when the box is
// unticked, shown or hidden alike.
void OnAgreeChanged() {
  Runtime& rt = CurrentRuntime();
  const std::int32_t disabled =
      rt.ReadUnitInt(kSetupWindow, kAgreeCheckBox, prop::kChoiceChecked) != 0 ? 0 : 1;
  rt.WriteUnitInt(kSetupWindow, kQuickInstallButton, prop::kButtonDisabled, disabled);
  rt.WriteUnitInt(kSetupWindow, kCustomInstallButton, prop::kButtonDisabled, disabled);
  rt.WriteUnitInt(kSetupWindow, kInstallButton, prop::kButtonDisabled, disabled);
}

// QuickState to ChooseDirState: the two buttons give way to the directory group.
void OnCustomInstallClick() {
  Runtime& rt = CurrentRuntime();
  rt.WriteUnitInt(kSetupWindow, kQuickInstallButton, prop::kButtonVisible, 0);
  rt.WriteUnitInt(kSetupWindow, kCustomInstallButton, prop::kButtonVisible, 0);
  rt.WriteUnitInt(kSetupWindow, kInstallDirLabel, prop::kLabelVisible, 1);
  rt.WriteUnitInt(kSetupWindow, kInstallButton, prop::kButtonVisible, 1);
  rt.WriteUnitInt(kSetupWindow, kInstallDirEdit, prop::kEditVisible, 1);
  rt.WriteUnitInt(kSetupWindow, kBrowseButton, prop::kSuperbuttonVisible, 1);
}

}  // namespace kv
