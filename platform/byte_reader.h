// ByteReader: a bounded little-endian reader over a byte span.
//
// Every read compares the wanted size with remaining() (never pos + n <= size, which can
// wrap with a 32-bit size_t). Failure is sticky: after the first failed read every further
// read fails, and a failed read moves nothing. Sub(n) hands out a child reader over the
// next n bytes, so a record's reader cannot run past the record. offset() is the absolute
// position in the outermost data (the base given at construction plus the position), for
// error reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kv {

using ByteSpan = std::span<const std::uint8_t>;

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(ByteSpan data, std::size_t base = 0) : data_(data), base_(base) {}

  bool ok() const { return ok_; }
  std::size_t remaining() const { return ok_ ? data_.size() - pos_ : 0; }
  bool at_end() const { return ok_ && pos_ == data_.size(); }
  std::size_t position() const { return pos_; }
  std::size_t offset() const { return base_ + pos_; }
  std::size_t size() const { return data_.size(); }
  // The bytes not yet read (empty after a failure).
  ByteSpan rest() const { return ok_ ? data_.subspan(pos_) : ByteSpan(); }

  // Marks the reader failed (for a value that reads but makes no sense).
  void Fail() { ok_ = false; }

  bool ReadU8(std::uint8_t* out) {
    if (!ok_ || 1 > remaining()) {
      return Fail(), false;
    }
    *out = data_[pos_++];
    return true;
  }
  bool ReadI16(std::int16_t* out) {
    std::uint32_t v = 0;
    if (!ReadLittle(2, &v)) {
      return false;
    }
    *out = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return true;
  }
  bool ReadU32(std::uint32_t* out) { return ReadLittle(4, out); }
  bool ReadI32(std::int32_t* out) {
    std::uint32_t v = 0;
    if (!ReadLittle(4, &v)) {
      return false;
    }
    *out = static_cast<std::int32_t>(v);
    return true;
  }
  // The next n bytes, as a view.
  bool ReadBytes(std::size_t n, ByteSpan* out) {
    if (!ok_ || n > remaining()) {
      return Fail(), false;
    }
    *out = data_.subspan(pos_, n);
    pos_ += n;
    return true;
  }
  bool Skip(std::size_t n) {
    ByteSpan ignored;
    return ReadBytes(n, &ignored);
  }
  // int32 n, then n bytes. A negative n fails.
  bool ReadCounted(ByteSpan* out) {
    const std::size_t start = pos_;
    std::int32_t n = 0;
    if (!ReadI32(&n)) {
      return false;
    }
    if (n < 0 || static_cast<std::uint32_t>(n) > remaining()) {
      pos_ = start;
      return Fail(), false;
    }
    return ReadBytes(static_cast<std::size_t>(n), out);
  }
  // Bytes up to and including a NUL; *out excludes the NUL. No NUL before the end fails.
  bool ReadText(ByteSpan* out) {
    if (!ok_) {
      return false;
    }
    for (std::size_t i = pos_; i < data_.size(); ++i) {
      if (data_[i] == 0) {
        *out = data_.subspan(pos_, i - pos_);
        pos_ = i + 1;
        return true;
      }
    }
    return Fail(), false;
  }
  // Does the data at the position start with `bytes`? Reads nothing.
  bool StartsWith(ByteSpan bytes) const {
    if (!ok_ || bytes.size() > remaining()) {
      return false;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (data_[pos_ + i] != bytes[i]) {
        return false;
      }
    }
    return true;
  }
  // A child reader over the next n bytes; this reader moves past them. When n is more than
  // remains, both this reader and the child are failed.
  ByteReader Sub(std::size_t n) {
    const std::size_t at = offset();
    ByteSpan part;
    if (!ReadBytes(n, &part)) {
      ByteReader failed;
      failed.ok_ = false;
      return failed;
    }
    return ByteReader(part, at);
  }

 private:
  bool ReadLittle(std::size_t n, std::uint32_t* out) {
    if (!ok_ || n > remaining()) {
      return Fail(), false;
    }
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i) {
      v |= static_cast<std::uint32_t>(data_[pos_ + i]) << (8 * i);
    }
    pos_ += n;
    *out = v;
    return true;
  }

  ByteSpan data_;
  std::size_t pos_ = 0;
  std::size_t base_ = 0;
  bool ok_ = true;
};

}  // namespace kv
