// FontRecord: a unit's font as the control pack stores it (PackRecord kind 9).
//
// Body: the face, bytes up to the first "|" (0x7C) with no NUL; then seven times a "|"
// and an int32: size in pixels, GDI+ style bits, text alpha, rendering, effect parameter,
// effect colour (0x00BBGGRR) and effect alpha. The values sit at fixed places after the
// face, so a "|" byte inside a value is no separator.
//
// Faces: the escaped form "&#UnicodeEX;" followed by "&#<decimal>;" per UTF-16 code unit
// is decoded here to UTF-16. Any other face is kept as its code page 936 bytes; the Win32
// side converts those with MultiByteToWideChar(936). An empty face becomes "宋体".
// Normalised values: a size below 1 becomes 12; the text alpha is clamped to 0..254.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/decoded.h"

namespace kv {

// "宋体" in code page 936 and in UTF-16.
inline constexpr char kDefaultFaceCp936[] = "\xCB\xCE\xCC\xE5";
inline constexpr char16_t kDefaultFaceUtf16[] = u"\u5B8B\u4F53";
inline constexpr char kEscapedFacePrefix[] = "&#UnicodeEX;";

struct FontRecord {
  // As stored: the face bytes and the seven values in stored order. Writing uses these.
  std::string stored_face;
  std::array<std::int32_t, 7> stored{};

  // Decoded face: UTF-16 when the face was escaped, else code page 936 bytes.
  bool face_is_utf16 = false;
  std::u16string face_utf16;  // escaped faces (an empty result becomes "宋体")
  std::string face_cp936;     // other faces (empty becomes "宋体")

  // Normalised values.
  std::int32_t size = 12;
  std::int32_t style = 0;
  std::int32_t alpha = 254;
  std::int32_t rendering = 0;
  std::int32_t effect_parameter = 0;
  std::int32_t effect_colour = 0;
  std::int32_t effect_alpha = 0;
};

// Decodes a whole PackRecord of kind 9 (a custom value's bytes); the record must end
// exactly after the seventh value. Errors: kNotFont (no magic, or another kind),
// kBadFace, kBadSeparator, kTruncated, kTrailingBytes.
Decoded<FontRecord> DecodeFontRecord(ByteSpan pack_record);

// Decodes "&#UnicodeEX;&#n;&#n;..." to UTF-16; nullopt when `face` is not in that form.
std::optional<std::u16string> DecodeEscapedFace(ByteSpan face);

// Builds a record from stored values and normalises it (the writer's side).
FontRecord MakeFontRecord(std::string stored_face, const std::array<std::int32_t, 7>& stored);

// The PackRecord bytes of `font` from its stored face and values.
std::vector<std::uint8_t> EncodeFontRecord(const FontRecord& font);

}  // namespace kv
