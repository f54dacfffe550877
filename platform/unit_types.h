// The unit types of the skinned control pack: their type words and property tables.
// A property table lists the type's own properties from number 8 upwards by type code.
#pragma once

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

// The type's property table from number 8 on, one letter per property: i integer,
// l logical, t text, c colour, u custom. Empty for the window type and unknown types.
std::string_view PropertyTable(UnitType type);
PropKind PropKindFromLetter(char letter);

}  // namespace kv
