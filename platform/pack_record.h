// PackRecord: the control pack's own stored records inside custom property values.
// A record is the 12-byte magic, an int32 kind and the kind's body: kind 9 a FontRecord,
// kind 5 a SkinRecord. The magic begins like a JPEG file (FF D8 FF E0), so a value is a
// PackRecord only when all 12 bytes match.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"

namespace kv {

inline constexpr std::array<std::uint8_t, 12> kPackRecordMagic = {
    0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x45, 0x58, 0x5F, 0x55, 0x49, 0x2D};

inline constexpr std::int32_t kPackKindSkin = 5;
inline constexpr std::int32_t kPackKindFont = 9;

// True when `value` starts with all 12 bytes of the magic.
bool IsPackRecord(ByteSpan value);

// Reads the magic and an int32 kind equal to `kind`; on success `r` stands at the body.
// False when they do not match or the bytes run out; `r` is then failed at the magic or
// at the kind.
[[nodiscard]] bool ReadPackRecordHeader(ByteReader& r, std::int32_t kind);

void WritePackRecordHeader(ByteWriter& w, std::int32_t kind);

}  // namespace kv
