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

// One SkinEntry's bytes (without its count).
bool ReadEntry(ByteSpan bytes, SkinEntry* e) {
  if (bytes.empty()) {
    e->form = LookForm::kNone;
    return true;
  }
  if (!EndsWithDescriptor(bytes)) {
    e->form = LookForm::kBarePicture;
    e->picture = bytes;
    e->picture_hash = PictureHash(bytes);
    return true;
  }
  const ByteSpan front = bytes.first(bytes.size() - kEntryDescriptorSize);
  ByteReader d(bytes.subspan(front.size() + kEntryDescriptorTag.size()));
  for (std::int32_t& v : e->descriptor.values) {
    d.ReadI32(&v);
  }
  switch (e->descriptor.mode()) {
    case look::kModePicture:
      if (front.empty()) {
        return false;
      }
      e->form = LookForm::kPicture;
      e->picture = front;
      e->picture_hash = PictureHash(front);
      return true;
    case look::kModePictureHash: {
      ByteReader h(front);
      if (front.size() != 4 || !h.ReadU32(&e->picture_hash)) {
        return false;
      }
      e->form = LookForm::kPictureHash;
      return true;
    }
    case look::kModeColour2:
    case look::kModeColour3:
      e->form = LookForm::kColour;
      e->front = front;
      return true;
    default:
      return false;
  }
}

void WriteEntry(ByteWriter& w, const SkinEntry& e) {
  ByteWriter body;
  switch (e.form) {
    case LookForm::kNone:
      break;
    case LookForm::kBarePicture:
      body.WriteBytes(e.picture);
      break;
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

bool ReadSkinRecord(ByteReader& r, SkinRecord* out, SkinError* error) {
  *error = SkinError::kNone;
  std::int32_t kind = 0;
  if (!ReadPackRecordHeader(r, &kind)) {
    *error = SkinError::kNotSkin;
    return false;
  }
  if (kind != kPackKindSkin) {
    *error = SkinError::kNotSkin;
    r.Fail();
    return false;
  }
  SkinRecord s;
  r.ReadI32(&s.a);
  r.ReadI32(&s.b);
  r.ReadI32(&s.c);
  r.ReadI32(&s.d);
  if (!r.ok() || s.d < 0 || static_cast<std::uint32_t>(s.d) > r.remaining()) {
    *error = SkinError::kTruncated;
    r.Fail();
    return false;
  }
  ByteReader list = r.Sub(static_cast<std::size_t>(s.d));
  while (list.ok() && !list.at_end()) {
    ByteSpan bytes;
    SkinEntry e;
    if (!list.ReadCounted(&bytes)) {
      *error = SkinError::kTruncated;
      r.Fail();
      return false;
    }
    if (!ReadEntry(bytes, &e)) {
      *error = SkinError::kBadEntry;
      r.Fail();
      return false;
    }
    s.entries.push_back(e);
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
    *error = SkinError::kTruncated;
    return false;
  }
  *out = std::move(s);
  return true;
}

namespace {

// Reads the records back to back; the bytes must end exactly after the last one.
bool ReadRecordsExactly(ByteSpan bytes, std::span<SkinRecord> records, SkinError* error,
                        std::size_t* offset) {
  ByteReader r(bytes);
  for (SkinRecord& s : records) {
    if (!ReadSkinRecord(r, &s, error)) {
      *offset = r.offset();
      return false;
    }
  }
  if (!r.at_end()) {
    *error = SkinError::kTrailingBytes;
    *offset = r.offset();
    return false;
  }
  return true;
}

}  // namespace

SkinLoad DecodeSkinRecord(ByteSpan pack_record) {
  SkinLoad load;
  SkinRecord s;
  if (ReadRecordsExactly(pack_record, std::span<SkinRecord>(&s, 1), &load.error, &load.offset)) {
    load.value = std::move(s);
  }
  return load;
}

CaptionSkinsLoad DecodeCaptionButtonSkins(ByteSpan value) {
  CaptionSkinsLoad load;
  CaptionButtonSkins skins;
  if (ReadRecordsExactly(value, skins.records, &load.error, &load.offset)) {
    load.value = std::move(skins);
  }
  return load;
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
