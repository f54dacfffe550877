// SkinRecord: a unit's skin as the control pack stores it (PackRecord kind 5).
//
// Body: int32 A (bytes after A up to the record's end), B = A - 4, C = D + 4, D (bytes of
// the entry list); the entry list, SkinEntry after SkinEntry as counted bytes until D bytes
// are used; int32 T1 = T2 + 4, T2 (bytes of the five texts with their counts); five counted
// texts (type name, skin name, author, text 4, identifier); extra counted bytes.
//
// Entry k is look k of the unit (1 normal, 2 hovered, 3 pressed, then further states).
// An empty entry is no look. An entry whose bytes end in an EntryDescriptor (its 10-byte
// tag 94 bytes from the end) carries, in front of the descriptor, by its mode: 0 a whole
// picture file, -1 a 4-byte PictureHash naming a picture of an earlier look, 2 or 3
// nothing (a look drawn from colours). An entry without the tag is a picture as a whole.
//
// Pictures are not decoded here: an entry hands out a span into the record and the
// picture's hash; the Win32 side decodes each picture once and keeps it by that hash.
// A, B, C, T1 and T2 are kept as read; the encoder writes them from the content.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/decoded.h"

namespace kv {

inline constexpr std::array<std::uint8_t, 10> kEntryDescriptorTag = {0x65, 0x78, 0x75, 0x69, 0xCB,
                                                                     0xD8, 0xB2, 0xC4, 0x2D, 0x32};
inline constexpr std::size_t kEntryDescriptorSize = 94;  // tag and 21 int32

// Descriptor value indexes.
namespace look {
inline constexpr int kMode = 0;
inline constexpr int kRectX = 1, kRectY = 2, kRectWidth = 3, kRectHeight = 4;
inline constexpr int kGroup1 = 5;       // 5 to 8
inline constexpr int kGroup2 = 9;       // 9 to 12
inline constexpr int kFillKind = 13;    // 0 none, 1 solid fill in kFillColour
inline constexpr int kFlag14 = 14;      // 0 or -1
inline constexpr int kFillColour = 15;  // ARGB
// 16 to 20: further values, colours where not 0.
inline constexpr std::int32_t kModePicture = 0;
inline constexpr std::int32_t kModePictureHash = -1;
inline constexpr std::int32_t kModeColour2 = 2;
inline constexpr std::int32_t kModeColour3 = 3;
}  // namespace look

struct EntryDescriptor {
  std::array<std::int32_t, 21> values{};
  std::int32_t mode() const { return values[look::kMode]; }
};

enum class LookForm : std::uint8_t {
  kNone,         // empty entry
  kPicture,      // mode 0: a picture file in front of the descriptor
  kPictureHash,  // mode -1: names a picture of an earlier look by its hash
  kColour,       // modes 2 and 3: drawn from colours
  kBarePicture,  // no descriptor: the entry is a picture file as a whole
};

struct SkinEntry {
  LookForm form = LookForm::kNone;
  EntryDescriptor descriptor;      // all zero for kNone and kBarePicture
  ByteSpan picture;                // kPicture, kBarePicture: the picture file
  std::uint32_t picture_hash = 0;  // kPicture, kBarePicture: its hash; kPictureHash: stored
  ByteSpan front;                  // kColour: bytes in front of the descriptor as stored (none)
};

struct SkinRecord {
  std::int32_t a = 0, b = 0, c = 0, d = 0;
  std::vector<SkinEntry> entries;
  std::int32_t t1 = 0, t2 = 0;
  ByteSpan type_name, skin_name, author, text4, identifier;  // code page 936 bytes
  ByteSpan extra;
};

// The three records of WindowEx property 14: minimize, maximize (looks 5 to 8 the restore
// button) and close. Each record's extra bytes end in its button code -3, -2 or -1.
struct CaptionButtonSkins {
  std::array<SkinRecord, 3> records;
};

// A whole PackRecord of kind 5 (a custom value's bytes), ending exactly at its end.
// Errors: kNotSkin (no magic, or another kind), kTruncated, kBadEntry (at the entry's
// mode), kTrailingBytes.
Decoded<SkinRecord> DecodeSkinRecord(ByteSpan pack_record);
// Three PackRecords of kind 5 back to back, ending exactly after the third.
Decoded<CaptionButtonSkins> DecodeCaptionButtonSkins(ByteSpan value);

// The button code of a caption-button record (the last int32 of 12 extra bytes).
std::optional<std::int32_t> CaptionButtonCode(const SkinRecord& record);

// Writes the PackRecord of `skin`; A, B, C, D, T1 and T2 are computed from the content.
// kPicture and kBarePicture write `picture`, kPictureHash writes `picture_hash`, kColour
// writes `front`.
void WriteSkinRecord(ByteWriter& w, const SkinRecord& skin);
std::vector<std::uint8_t> EncodeSkinRecord(const SkinRecord& skin);
std::vector<std::uint8_t> EncodeCaptionButtonSkins(const CaptionButtonSkins& skins);

}  // namespace kv
