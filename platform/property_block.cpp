#include "platform/property_block.h"

#include "platform/pack_record.h"

namespace kv {

const PropertyValue* PropertyBlock::Find(int number) const {
  for (const PropertyValue& v : values) {
    if (v.number == number) {
      return &v;
    }
  }
  return nullptr;
}

Decoded<PropertyBlock> DecodePropertyBlock(ByteSpan block, UnitType type) {
  PropertyBlock out;
  if (block.empty()) {
    return out;
  }
  const std::string_view table = PropertyTable(type);
  if (table.empty()) {
    return DecodeFailure{DecodeError::kUnknownType, 0};
  }
  ByteReader r(block);
  {
    ByteReader peek(block);
    std::int32_t first = 0;
    if (peek.ReadI32(&first) && first >= kMarkerWordMin && first <= kMarkerWordMax) {
      out.has_header = true;
      r.ReadI32(&out.marker);
      r.ReadI32(&out.reserved);
      r.ReadI32(&out.owner_sub_container);
    }
  }
  out.values.reserve(table.size());
  int number = kFirstOwnProperty;
  for (char letter : table) {
    PropertyValue v;
    v.number = number++;
    v.kind = PropKindFromLetter(letter);
    switch (v.kind) {
      case PropKind::kInteger:
      case PropKind::kColour: r.ReadI32(&v.integer); break;
      case PropKind::kLogical: {
        std::int16_t l = 0;
        r.ReadI16(&l);
        v.integer = l;
        break;
      }
      case PropKind::kText: r.ReadText(&v.bytes); break;
      case PropKind::kCustom: r.ReadCounted(&v.bytes); break;
    }
    if (!r.ok()) {
      return FailureOf(r, DecodeError::kTruncated);
    }
    out.values.push_back(v);
  }
  if (!r.at_end()) {
    r.Fail();
    return FailureOf(r, DecodeError::kTrailingBytes);
  }
  return out;
}

CustomForm ClassifyCustom(ByteSpan value) {
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  static constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
  if (value.empty()) {
    return CustomForm::kEmpty;
  }
  if (value.size() == 4) {
    return CustomForm::kInteger;
  }
  ByteReader r(value);
  if (r.StartsWith(kPackRecordMagic)) {
    return CustomForm::kPackRecord;
  }
  if (r.StartsWith(kPng)) {
    return CustomForm::kPng;
  }
  if (r.StartsWith(kJpeg)) {
    return CustomForm::kJpeg;
  }
  return CustomForm::kOther;
}

std::optional<std::int32_t> CustomInteger(ByteSpan value) {
  if (value.size() != 4) {
    return std::nullopt;
  }
  ByteReader r(value);
  std::int32_t v = 0;
  r.ReadI32(&v);
  return v;
}

std::vector<std::uint8_t> EncodePropertyBlock(const PropertyBlock& block) {
  ByteWriter w;
  if (block.has_header) {
    w.WriteI32(block.marker);
    w.WriteI32(block.reserved);
    w.WriteI32(block.owner_sub_container);
  }
  for (const PropertyValue& v : block.values) {
    switch (v.kind) {
      case PropKind::kInteger:
      case PropKind::kColour: w.WriteI32(v.integer); break;
      case PropKind::kLogical: w.WriteI16(static_cast<std::int16_t>(v.integer)); break;
      case PropKind::kText: w.WriteText(v.bytes); break;
      case PropKind::kCustom: w.WriteCounted(v.bytes); break;
    }
  }
  return w.Take();
}

}  // namespace kv
