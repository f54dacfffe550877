// Identifiers of SetupWindow and its units, and the property numbers the handlers use.
#pragma once

#include <cstdint>

#include "platform/runtime.h"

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

// Property numbers of the unit types (0 to 7 standard, 8 up the type's own).
namespace prop {
inline constexpr int kButtonVisible = 12;      // ButtonEx
inline constexpr int kButtonDisabled = 15;     // ButtonEx
inline constexpr int kLabelVisible = 15;       // LabelEx
inline constexpr int kEditText = 8;            // EditboxEx
inline constexpr int kEditVisible = 21;        // EditboxEx
inline constexpr int kSuperbuttonVisible = 19; // SuperbuttonEx
inline constexpr int kProgressPosition = 8;    // ProgressbarEx
inline constexpr int kProgressVisible = 13;    // ProgressbarEx
inline constexpr int kChoiceChecked = 10;      // ChoiceboxEx
}  // namespace prop

}  // namespace kv
