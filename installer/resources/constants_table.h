// The constants segment as values: the installer's 19 constants in segment order, each a
// code page 936 text (stored with one closing zero byte) or a PayloadBlock holding one of
// the five carried files. The host tool write_constants turns this table into the segment
// and into constants_offsets.h; the tests read it to know what the segment must hold.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kv {

enum class ConstantKind { kText, kBlock };

// One carried file: its name in the product's folder and its exact length in bytes.
struct CarriedFile {
  std::string_view file_name;
  std::uint32_t length;
};

struct ConstantDef {
  std::string_view name;  // its name in kv::constants, e.g. "kWarningCaption"
  ConstantKind kind;
  std::string_view text;  // kText: the code page 936 bytes, without the zero byte
  int carried_file;       // kBlock: index into CarriedFiles(); -1 for a text
};

// The five carried files in install order: Brindle32.dll, VoVIP.dll, Glint_install.exe,
// Kelvora.exe, config.ini.
std::span<const CarriedFile> CarriedFiles();
inline constexpr int kCarriedFileCount = 5;
inline constexpr int kConfigIniFile = 4;

// The 19 constants in segment order.
std::span<const ConstantDef> ConstantTable();

// Bytes a constant takes in the segment: a text's bytes and its zero byte, or a block's
// 8-byte marker and length words and its content.
std::uint32_t StoredSize(const ConstantDef& c);

}  // namespace kv
