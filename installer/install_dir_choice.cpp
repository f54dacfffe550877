#include <cstring>

#include "installer/constants.h"
#include "installer/routines.h"
#include "installer/unit_ids.h"

namespace kv {

// The chosen folder + "\VoVIP" replaces the field's text; cancel leaves it alone.
void OnBrowseClick() {
  Runtime& rt = CurrentRuntime();
  const Text chosen = rt.BrowseForFolder(ConstText(constants::kBrowsePrompt), false);
  if (std::strcmp(chosen.c_str(), ConstText(constants::kEmptyText)) == 0) {
    return;
  }
  const Text joined = Concat(chosen, ConstText(constants::kVoVipSuffix));
  rt.WriteUnitText(kSetupWindow, kInstallDirEdit, prop::kEditText, joined.c_str());
}

}  // namespace kv
