// ByteWriter: the little-endian writer that mirrors ByteReader. It appends to a growing
// buffer; counted values and NUL-terminated texts are written in the reader's forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kv {

class ByteWriter {
 public:
  std::size_t size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  void WriteU8(std::uint8_t v) { bytes_.push_back(v); }
  void WriteI16(std::int16_t v) { WriteLittle(static_cast<std::uint16_t>(v), 2); }
  void WriteU32(std::uint32_t v) { WriteLittle(v, 4); }
  void WriteI32(std::int32_t v) { WriteLittle(static_cast<std::uint32_t>(v), 4); }
  void WriteBytes(std::span<const std::uint8_t> b) {
    bytes_.insert(bytes_.end(), b.begin(), b.end());
  }
  void WriteBytes(std::string_view b) {
    for (char c : b) {
      bytes_.push_back(static_cast<std::uint8_t>(c));
    }
  }
  void WriteZeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
  // int32 n, then the n bytes.
  void WriteCounted(std::span<const std::uint8_t> b) {
    WriteI32(static_cast<std::int32_t>(b.size()));
    WriteBytes(b);
  }
  void WriteCounted(std::string_view b) {
    WriteI32(static_cast<std::int32_t>(b.size()));
    WriteBytes(b);
  }
  // The bytes and a terminating NUL.
  void WriteText(std::span<const std::uint8_t> b) {
    WriteBytes(b);
    WriteU8(0);
  }
  void WriteText(std::string_view b) {
    WriteBytes(b);
    WriteU8(0);
  }
  // Overwrites an int32 written earlier (a length known only later).
  void PatchI32(std::size_t at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) {
      bytes_.at(at + i) = static_cast<std::uint8_t>(u >> (8 * i));
    }
  }

 private:
  void WriteLittle(std::uint32_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
  }

  std::vector<std::uint8_t> bytes_;
};

}  // namespace kv
