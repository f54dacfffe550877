// PropertyBlock: a control-pack unit's own properties as stored in its template item.
//
// An optional header of three int32 (MarkerWord, reserved, OwnerSubContainer) is present
// when the block is at least 4 bytes long and its first int32 lies in 65336..69999. Then
// follow the properties from number 8 upwards in the order of the unit type's property
// table, each by its kind: integer and colour int32, logical int16, text NUL-terminated,
// custom counted bytes. The block must end exactly after the last property. An empty block
// is valid and holds no values: the type's defaults apply.
//
// Values refer into the block's bytes (spans). A custom value's form follows from its
// property: empty (the default), 4 bytes (an int32, e.g. a class number asking for the
// pack's built-in default), a picture file, or PackRecord(s).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/decoded.h"
#include "platform/unit_types.h"

namespace kv {

inline constexpr std::int32_t kMarkerWordMin = 65336;
inline constexpr std::int32_t kMarkerWordMax = 69999;
inline constexpr std::int32_t kMarkerWord = 65343;  // what the writer stores
inline constexpr int kFirstOwnProperty = 8;

struct PropertyValue {
  int number = 0;
  PropKind kind = PropKind::kInteger;
  std::int32_t integer = 0;  // integer, colour, logical (int16 widened)
  ByteSpan bytes;            // text (without its NUL), custom (the counted bytes)
};

struct PropertyBlock {
  bool has_header = false;
  std::int32_t marker = 0;
  std::int32_t reserved = 0;
  std::int32_t owner_sub_container = 0;
  std::vector<PropertyValue> values;  // numbers 8 upwards, table order

  const PropertyValue* Find(int number) const;
};

// Errors: kUnknownType (offset 0), kTruncated at the property that runs out or whose
// count runs past the block, kTrailingBytes after the last property. Offsets count from
// the block's first byte.
Decoded<PropertyBlock> DecodePropertyBlock(ByteSpan block, UnitType type);

// The forms a custom value can take, told apart by its bytes.
enum class CustomForm { kEmpty, kInteger, kPackRecord, kPng, kJpeg, kOther };
CustomForm ClassifyCustom(ByteSpan value);
// A 4-byte custom value as an int32.
std::optional<std::int32_t> CustomInteger(ByteSpan value);

// Writes the header (when has_header) and the values by their kinds, in the given order.
std::vector<std::uint8_t> EncodePropertyBlock(const PropertyBlock& block);

}  // namespace kv
