// The unit types of the skinned control pack: their type words, their property numbers
// and one table per type: its own properties from number 8 upwards by kind, its visible
// and disabled properties, the values a unit without stored properties starts with, and
// a value it keeps within a range.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kv {

enum class PropKind : std::uint8_t {
  kInteger,  // 1001: int32
  kLogical,  // 1003: int16, 0 false, 1 true
  kText,     // 1005: NUL-terminated text
  kColour,   // 1014: int32 Windows colour 0x00BBGGRR
  kCustom,   // 1024: counted bytes
};

enum class UnitType : std::uint8_t {
  kWindow,  // the runtime's own window type (the window item)
  kWindowEx,
  kButtonEx,
  kLabelEx,
  kPictureEx,
  kSuperbuttonEx,
  kChoiceboxEx,
  kProgressbarEx,
  kEditboxEx,
  kMinutesboxEx,
  kUnknown,
};

// The WindowEx caption strip: minimize, maximize and close, squares of this size at the
// window's top right.
inline constexpr int kCaptionButtonSize = 30;

// Type words: library number << 16 | type number. Library 1 is the runtime, 2 the pack.
inline constexpr std::uint32_t kTypeWordWindow = 0x00010001;
inline constexpr std::uint32_t kTypeWordWindowEx = 0x00020001;
inline constexpr std::uint32_t kTypeWordButtonEx = 0x00020002;
inline constexpr std::uint32_t kTypeWordLabelEx = 0x00020003;
inline constexpr std::uint32_t kTypeWordPictureEx = 0x00020004;
inline constexpr std::uint32_t kTypeWordSuperbuttonEx = 0x00020005;
inline constexpr std::uint32_t kTypeWordChoiceboxEx = 0x00020006;
inline constexpr std::uint32_t kTypeWordProgressbarEx = 0x00020007;
inline constexpr std::uint32_t kTypeWordEditboxEx = 0x00020008;
inline constexpr std::uint32_t kTypeWordMinutesboxEx = 0x00020009;

UnitType UnitTypeFromWord(std::uint32_t type_word);

// Property numbers: 0 to 7 are every unit's standard properties, 8 up the type's own.
namespace prop {
inline constexpr int kLeft = 0, kTop = 1, kWidth = 2, kHeight = 3, kVisible = 5, kDisabled = 6;
// LabelEx
inline constexpr int kLabelText = 8, kLabelAlign = 9, kLabelWrap = 10, kLabelFont = 12,
                     kLabelColour = 13, kLabelVisible = 15;
// ButtonEx
inline constexpr int kButtonCaption = 8, kButtonSkin = 9, kButtonFont = 10, kButtonColour = 11,
                     kButtonVisible = 12, kButtonDisabled = 15;
// PictureEx
inline constexpr int kPictureMode = 8, kPicturePicture = 12, kPictureSkin = 13,
                     kPictureVisible = 14, kPictureDisabled = 18;
// SuperbuttonEx
inline constexpr int kSuperbuttonText = 8, kSuperbuttonIconAbove = 9, kSuperbuttonIconWidth = 10,
                     kSuperbuttonIconHeight = 11, kSuperbuttonGap = 12, kSuperbuttonIcon = 15,
                     kSuperbuttonSkin = 16, kSuperbuttonFont = 17, kSuperbuttonColour = 18,
                     kSuperbuttonVisible = 19, kSuperbuttonDisabled = 22;
// ChoiceboxEx
inline constexpr int kChoiceText = 8, kChoiceLayout = 9, kChoiceChecked = 10, kChoiceFont = 12,
                     kChoiceColour = 13, kChoiceVisible = 14, kChoiceDisabled = 17;
// ProgressbarEx
inline constexpr int kProgressPosition = 8, kProgressMinimum = 9, kProgressMaximum = 10,
                     kProgressDirection = 11, kProgressSkin = 12, kProgressVisible = 13,
                     kProgressDisabled = 16;
// EditboxEx
inline constexpr int kEditText = 8, kEditInputFlags = 13, kEditMask = 14, kEditFont = 19,
                     kEditColour = 20, kEditVisible = 21, kEditDisabled = 26;
// MinutesboxEx (the group panel)
inline constexpr int kPanelTitle = 8, kPanelSkin = 13, kPanelFont = 14, kPanelColour = 15,
                     kPanelVisible = 16, kPanelDisabled = 19;
// WindowEx
inline constexpr int kWindowExSkin = 11, kWindowCaptionSkins = 14, kWindowShowIcon = 15,
                     kWindowShowTitle = 16, kWindowShowCaptionButtons = 17, kWindowFont = 24,
                     kWindowColour = 25, kWindowVisible = 26, kWindowIcon = 32, kWindowTitle = 33,
                     kWindowDisabled = 35;
}  // namespace prop

// A value a unit starts with when its template item stores no properties.
struct PropertyDefault {
  int number = 0;  // 0: no entry
  std::int32_t value = 0;
};

struct UnitTypeTable {
  // The own properties from number 8 on, one letter each: i integer, l logical, t text,
  // c colour, u custom.
  std::string_view properties;
  int visible = 0;   // the property behind standard property 5 (0: always shown)
  int disabled = 0;  // the property behind standard property 6 (0: never disabled)
  std::array<PropertyDefault, 2> defaults{};
  // A value kept within 0 to the value of `bound_maximum` (0: none).
  int bounded = 0;
  int bound_maximum = 0;
};

// The table of `type`; the window type and unknown types have no properties at all.
const UnitTypeTable& TypeTable(UnitType type);
std::string_view PropertyTable(UnitType type);
PropKind PropKindFromLetter(char letter);

}  // namespace kv
