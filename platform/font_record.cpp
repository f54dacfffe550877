#include "platform/font_record.h"

#include <string_view>

#include "platform/byte_writer.h"
#include "platform/pack_record.h"

namespace kv {
namespace {

constexpr std::uint8_t kSeparator = 0x7C;  // "|"

void Normalise(FontRecord* f) {
  f->face_utf16.clear();
  f->face_cp936.clear();
  const auto* b = reinterpret_cast<const std::uint8_t*>(f->stored_face.data());
  ByteSpan face(b, f->stored_face.size());
  if (auto decoded = DecodeEscapedFace(face)) {
    f->face_is_utf16 = true;
    f->face_utf16 = decoded->empty() ? std::u16string(kDefaultFaceUtf16) : *decoded;
  } else {
    f->face_is_utf16 = false;
    f->face_cp936 = f->stored_face.empty() ? std::string(kDefaultFaceCp936) : f->stored_face;
  }
  f->size = f->stored[0] < 1 ? 12 : f->stored[0];
  f->style = f->stored[1];
  f->alpha = f->stored[2] < 0 ? 0 : (f->stored[2] > 254 ? 254 : f->stored[2]);
  f->rendering = f->stored[3];
  f->effect_parameter = f->stored[4];
  f->effect_colour = f->stored[5];
  f->effect_alpha = f->stored[6];
}

bool StartsEscaped(ByteSpan face) {
  const std::string_view prefix(kEscapedFacePrefix);
  if (face.size() < prefix.size()) {
    return false;
  }
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (face[i] != static_cast<std::uint8_t>(prefix[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::u16string> DecodeEscapedFace(ByteSpan face) {
  if (!StartsEscaped(face)) {
    return std::nullopt;
  }
  std::u16string out;
  std::size_t i = std::string_view(kEscapedFacePrefix).size();
  while (i < face.size()) {
    if (face.size() - i < 4 || face[i] != '&' || face[i + 1] != '#') {
      return std::nullopt;
    }
    i += 2;
    std::uint32_t unit = 0;
    std::size_t digits = 0;
    while (i < face.size() && face[i] >= '0' && face[i] <= '9') {
      unit = unit * 10 + (face[i] - '0');
      if (unit > 0xFFFF) {
        return std::nullopt;
      }
      ++i;
      ++digits;
    }
    if (digits == 0 || i >= face.size() || face[i] != ';') {
      return std::nullopt;
    }
    ++i;
    out.push_back(static_cast<char16_t>(unit));
  }
  return out;
}

Decoded<FontRecord> DecodeFontRecord(ByteSpan pack_record) {
  ByteReader r(pack_record);
  if (!ReadPackRecordHeader(r, kPackKindFont)) {
    return FailureOf(r, DecodeError::kNotFont);
  }
  // The face ends at the first separator; it holds no NUL.
  const ByteSpan body = r.rest();
  std::size_t face_len = 0;
  while (face_len < body.size() && body[face_len] != kSeparator && body[face_len] != 0) {
    ++face_len;
  }
  ByteReader face = r.Sub(face_len);
  if (face_len < body.size() && body[face_len] == 0) {
    r.Fail();
    return FailureOf(r, DecodeError::kBadFace);
  }
  const ByteSpan face_bytes = face.rest();
  FontRecord f;
  f.stored_face.assign(face_bytes.begin(), face_bytes.end());
  for (std::int32_t& v : f.stored) {
    if (!r.ExpectBytes(std::span(&kSeparator, 1))) {
      return FailureOf(r, r.failure() == ReadFailure::kBadValue ? DecodeError::kBadSeparator
                                                                : DecodeError::kTruncated);
    }
    if (!r.ReadI32(&v)) {
      return FailureOf(r, DecodeError::kTruncated);
    }
  }
  if (!r.at_end()) {
    r.Fail();
    return FailureOf(r, DecodeError::kTrailingBytes);
  }
  if (StartsEscaped(face_bytes) && !DecodeEscapedFace(face_bytes)) {
    face.Fail();
    return FailureOf(face, DecodeError::kBadFace);
  }
  Normalise(&f);
  return f;
}

FontRecord MakeFontRecord(std::string stored_face, const std::array<std::int32_t, 7>& stored) {
  FontRecord f;
  f.stored_face = std::move(stored_face);
  f.stored = stored;
  Normalise(&f);
  return f;
}

std::vector<std::uint8_t> EncodeFontRecord(const FontRecord& font) {
  ByteWriter w;
  WritePackRecordHeader(w, kPackKindFont);
  w.WriteBytes(std::string_view(font.stored_face));
  for (std::int32_t v : font.stored) {
    w.WriteU8(kSeparator);
    w.WriteI32(v);
  }
  return w.Take();
}

}  // namespace kv
