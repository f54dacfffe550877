#include "platform/pack_record.h"

namespace kv {

bool IsPackRecord(ByteSpan value) {
  ByteReader r(value);
  return r.StartsWith(kPackRecordMagic);
}

bool ReadPackRecordHeader(ByteReader& r, std::int32_t kind) {
  return r.ExpectBytes(kPackRecordMagic) && r.ExpectI32(kind);
}

void WritePackRecordHeader(ByteWriter& w, std::int32_t kind) {
  w.WriteBytes(kPackRecordMagic);
  w.WriteI32(kind);
}

}  // namespace kv
