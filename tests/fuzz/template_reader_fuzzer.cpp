// libFuzzer target: the window template reader and every decoder it feeds. Whatever the
// bytes, reading must end in a result, never a crash, a hang or a read outside the data.
#include <cstddef>
#include <cstdint>

#include "platform/font_record.h"
#include "platform/property_block.h"
#include "platform/skin_record.h"
#include "platform/window_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kv::ByteSpan bytes(data, size);
  const kv::Decoded<kv::WindowTemplate> load = kv::LoadWindowTemplate(bytes);
  if (!load) {
    return 0;
  }
  for (const kv::WindowRecord& w : load->windows) {
    for (const kv::UnitRecord& u : w.items) {
      (void)kv::BindingFor(u, 0);
      const kv::Decoded<kv::PropertyBlock> block =
          kv::DecodePropertyBlock(u.property_data, kv::UnitTypeFromWord(u.type_word));
      if (!block) {
        continue;
      }
      for (const kv::PropertyValue& v : block->values) {
        if (kv::ClassifyCustom(v.bytes) == kv::CustomForm::kPackRecord) {
          (void)kv::DecodeFontRecord(v.bytes);
          (void)kv::DecodeSkinRecord(v.bytes);
          (void)kv::DecodeCaptionButtonSkins(v.bytes);
        }
      }
    }
    (void)kv::WriteWindowTemplate(*load);
  }
  return 0;
}
