#include "platform/skin_record.h"

#include "platform/pack_record.h"
#include "platform/picture_hash.h"

namespace kv {
namespace {

bool EndsWithDescriptor(ByteSpan entry) {
  if (entry.size() < kEntryDescriptorSize) {
    return false;
  }
  ByteReader r(entry.subspan(entry.size() - kEntryDescriptorSize));
  return r.StartsWith(kEntryDescriptorTag);
}

// Does a descriptor's mode fit the bytes in front of it?
bool ModeFits(std::int32_t mode, std::size_t front) {
  switch (mode) {
    case look::kModePicture: return front > 0;
    case look::kModePictureHash: return front == 4;
    case look::kModeColour2:
    case look::kModeColour3: return true;
    default: return false;
  }
}

// One SkinEntry, `r` over its bytes (without its count). A mode that does not fit the
// bytes in front of the descriptor fails at the mode.
Decoded<SkinEntry> ReadEntry(ByteReader& r) {
  SkinEntry e;
  if (r.size() == 0) {
    e.form = LookForm::kNone;
    return e;
  }
  if (!EndsWithDescriptor(r.rest())) {
    e.form = LookForm::kBarePicture;
    e.picture = r.rest();
    e.picture_hash = PictureHash(e.picture);
    return e;
  }
  ByteReader front = r.Sub(r.size() - kEntryDescriptorSize);
  r.Skip(kEntryDescriptorTag.size());
  ByteReader mode = r;
  std::int32_t m = 0;
  if (mode.ReadI32(&m) && !ModeFits(m, front.size())) {
    r.Fail();
    return FailureOf(r, DecodeError::kBadEntry);
  }
  for (std::int32_t& v : e.descriptor.values) {
    r.ReadI32(&v);
  }
  switch (e.descriptor.mode()) {
    case look::kModePicture:
      e.form = LookForm::kPicture;
      e.picture = front.rest();
      e.picture_hash = PictureHash(e.picture);
      break;
    case look::kModePictureHash:
      e.form = LookForm::kPictureHash;
      front.ReadU32(&e.picture_hash);
      break;
    default:
      e.form = LookForm::kColour;
      e.front = front.rest();
      break;
  }
  return e;
}

void WriteEntry(ByteWriter& w, const SkinEntry& e) {
  ByteWriter body;
  switch (e.form) {
    case LookForm::kNone: break;
    case LookForm::kBarePicture: body.WriteBytes(e.picture); break;
    case LookForm::kPicture:
    case LookForm::kPictureHash:
    case LookForm::kColour:
      if (e.form == LookForm::kPicture) {
        body.WriteBytes(e.picture);
      } else if (e.form == LookForm::kPictureHash) {
        body.WriteU32(e.picture_hash);
      } else {
        body.WriteBytes(e.front);
      }
      body.WriteBytes(kEntryDescriptorTag);
      for (std::int32_t v : e.descriptor.values) {
        body.WriteI32(v);
      }
      break;
  }
  w.WriteCounted(body.bytes());
}

}  // namespace

namespace {

// One PackRecord of kind 5 from `r` (for records inside a longer value).
Decoded<SkinRecord> ReadSkinRecord(ByteReader& r) {
  if (!ReadPackRecordHeader(r, kPackKindSkin)) {
    return FailureOf(r, DecodeError::kNotSkin);
  }
  SkinRecord s;
  r.ReadI32(&s.a);
  r.ReadI32(&s.b);
  r.ReadI32(&s.c);
  std::size_t d = 0;
  if (!r.ReadCount(1, &d)) {
    return FailureOf(r, DecodeError::kTruncated);
  }
  s.d = static_cast<std::int32_t>(d);
  ByteReader list = r.Sub(d);
  while (!list.at_end()) {
    ByteReader bytes = list.SubCounted();
    if (!bytes.ok()) {
      return FailureOf(bytes, DecodeError::kTruncated);
    }
    Decoded<SkinEntry> e = ReadEntry(bytes);
    if (!e) {
      return e.failure();
    }
    s.entries.push_back(*e);
  }
  r.ReadI32(&s.t1);
  r.ReadI32(&s.t2);
  r.ReadCounted(&s.type_name);
  r.ReadCounted(&s.skin_name);
  r.ReadCounted(&s.author);
  r.ReadCounted(&s.text4);
  r.ReadCounted(&s.identifier);
  r.ReadCounted(&s.extra);
  if (!r.ok()) {
    return FailureOf(r, DecodeError::kTruncated);
  }
  return s;
}

// The records back to back; the bytes must end exactly after the last one.
Decoded<bool> ReadRecordsExactly(ByteSpan bytes, std::span<SkinRecord> records) {
  ByteReader r(bytes);
  for (SkinRecord& s : records) {
    Decoded<SkinRecord> one = ReadSkinRecord(r);
    if (!one) {
      return one.failure();
    }
    s = std::move(*one);
  }
  if (!r.at_end()) {
    r.Fail();
    return FailureOf(r, DecodeError::kTrailingBytes);
  }
  return true;
}

}  // namespace

Decoded<SkinRecord> DecodeSkinRecord(ByteSpan pack_record) {
  SkinRecord s;
  if (Decoded<bool> read = ReadRecordsExactly(pack_record, std::span<SkinRecord>(&s, 1)); !read) {
    return read.failure();
  }
  return s;
}

Decoded<CaptionButtonSkins> DecodeCaptionButtonSkins(ByteSpan value) {
  CaptionButtonSkins skins;
  if (Decoded<bool> read = ReadRecordsExactly(value, skins.records); !read) {
    return read.failure();
  }
  return skins;
}

std::optional<std::int32_t> CaptionButtonCode(const SkinRecord& record) {
  if (record.extra.size() != 12) {
    return std::nullopt;
  }
  ByteReader r(record.extra.subspan(8));
  std::int32_t code = 0;
  r.ReadI32(&code);
  return code;
}

void WriteSkinRecord(ByteWriter& w, const SkinRecord& skin) {
  ByteWriter list;
  for (const SkinEntry& e : skin.entries) {
    WriteEntry(list, e);
  }
  ByteWriter texts;
  texts.WriteCounted(skin.type_name);
  texts.WriteCounted(skin.skin_name);
  texts.WriteCounted(skin.author);
  texts.WriteCounted(skin.text4);
  texts.WriteCounted(skin.identifier);
  const auto d = static_cast<std::int32_t>(list.size());
  const auto t2 = static_cast<std::int32_t>(texts.size());
  const std::int32_t a = 12 + d + 8 + t2 + 4 + static_cast<std::int32_t>(skin.extra.size());
  WritePackRecordHeader(w, kPackKindSkin);
  w.WriteI32(a);
  w.WriteI32(a - 4);
  w.WriteI32(d + 4);
  w.WriteI32(d);
  w.WriteBytes(list.bytes());
  w.WriteI32(t2 + 4);
  w.WriteI32(t2);
  w.WriteBytes(texts.bytes());
  w.WriteCounted(skin.extra);
}

std::vector<std::uint8_t> EncodeSkinRecord(const SkinRecord& skin) {
  ByteWriter w;
  WriteSkinRecord(w, skin);
  return w.Take();
}

std::vector<std::uint8_t> EncodeCaptionButtonSkins(const CaptionButtonSkins& skins) {
  ByteWriter w;
  for (const SkinRecord& s : skins.records) {
    WriteSkinRecord(w, s);
  }
  return w.Take();
}

}  // namespace kv
