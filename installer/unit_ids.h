// Identifiers of SetupWindow and its units. The property numbers the handlers use are
// the unit types' own (platform/unit_types.h).
#pragma once

#include <cstdint>

#include "platform/runtime.h"
#include "platform/unit_types.h"

namespace kv {

inline constexpr WindowId kSetupWindow = 0x52010001;

inline constexpr UnitId kDesktopShortcutCheckBox = 0x16010050;
inline constexpr UnitId kInstallProgress = 0x16010011;
inline constexpr UnitId kInstallButton = 0x1601000F;
inline constexpr UnitId kBrowseButton = 0x1601000E;
inline constexpr UnitId kInstallDirEdit = 0x1601000D;
inline constexpr UnitId kInstallDirLabel = 0x1601000C;
inline constexpr UnitId kCustomInstallButton = 0x1601000B;
inline constexpr UnitId kLogoPicture = 0x1601000A;
inline constexpr UnitId kTaglineLabel = 0x16010009;
inline constexpr UnitId kQuickInstallButton = 0x16010008;
inline constexpr UnitId kAgreeCheckBox = 0x16010007;
inline constexpr UnitId kProductTitleLabel = 0x16010006;
inline constexpr UnitId kActionPanel = 0x16010005;
inline constexpr UnitId kWindowSkin = 0x16010002;

}  // namespace kv
