#include <cstdint>

#include "installer/constants.h"
#include "installer/routines.h"
#include "installer/unit_ids.h"

namespace kv {

std::int32_t InstallFailed = 0;

namespace {

// The directory text, read afresh from the field before every use.
Text DirectoryText() {
  return CurrentRuntime().ReadUnitText(kSetupWindow, kInstallDirEdit, prop::kEditText);
}
// The directory text followed directly by a constant that begins with a backslash.
Text DirectoryPlus(std::uint32_t literal) { return Concat(DirectoryText(), ConstText(literal)); }

void SetPosition(std::int32_t position) {
  CurrentRuntime().WriteUnitInt(kSetupWindow, kInstallProgress, prop::kProgressPosition, position);
}

struct FileStep {
  std::uint32_t path;
  std::uint32_t block;
  std::int32_t position;
};
constexpr FileStep kFileSteps[] = {
    {constants::kBrindlePath, constants::kBrindleBlock, 40},
    {constants::kVoVipDllPath, constants::kVoVipDllBlock, 60},
    {constants::kGlintPath, constants::kGlintBlock, 80},
    {constants::kKelvoraExePath, constants::kKelvoraExeBlock, 90},
    {constants::kConfigIniPath, constants::kConfigIniBlock, 95},
};

}  // namespace

void RunInstall() {
  Runtime& rt = CurrentRuntime();

  rt.WriteUnitInt(kSetupWindow, kQuickInstallButton, prop::kButtonVisible, 0);
  rt.WriteUnitInt(kSetupWindow, kInstallButton, prop::kButtonVisible, 0);
  rt.WriteUnitInt(kSetupWindow, kInstallDirLabel, prop::kLabelVisible, 0);
  rt.WriteUnitInt(kSetupWindow, kInstallDirEdit, prop::kEditVisible, 0);
  rt.WriteUnitInt(kSetupWindow, kBrowseButton, prop::kSuperbuttonVisible, 0);

  // The directory's own creation is not examined: a failure shows in the steps after it.
  if (!rt.FileExists(DirectoryText().c_str())) {
    rt.MakeDirectory(DirectoryText().c_str());
  }

  rt.SleepMs(100);

  if (rt.FileExists(DirectoryPlus(constants::kConfigFolder).c_str()) ||
      rt.MakeDirectory(DirectoryPlus(constants::kConfigFolder).c_str())) {
    SetPosition(5);
  } else {
    InstallFailed = 1;
  }

  // A failed step sets the flag and the next step still runs.
  for (const FileStep& step : kFileSteps) {
    if (rt.WriteBytesToFile(DirectoryPlus(step.path).c_str(), ConstBlock(step.block))) {
      SetPosition(step.position);
    } else {
      InstallFailed = 1;
    }
  }

  if (InstallFailed != 0) {
    rt.ShowMessageBox(ConstText(constants::kFailureMessage), 0, nullptr);
    return;
  }

  if (rt.ReadUnitInt(kSetupWindow, kDesktopShortcutCheckBox, prop::kChoiceChecked) == 1) {
    const Text link =
        Concat(rt.GetSpecialFolder(kSpecialFolderDesktop), ConstText(constants::kShortcutName));
    const Text target = DirectoryPlus(constants::kKelvoraExePath);
    rt.CreateShortcut(link.c_str(), target.c_str(), nullptr, nullptr, nullptr);  // not examined
  }

  SetPosition(100);
  rt.ShowMessageBox(ConstText(constants::kSuccessMessage), 0, nullptr);
}

}  // namespace kv
