// ByteReader: a bounded little-endian reader over a byte span.
//
// Every read compares the wanted size with remaining() (never pos + n <= size, which can
// wrap with a 32-bit size_t). Failure is sticky: after the first failed read every further
// read fails, and a failed read moves nothing. The reader keeps where and why it first
// failed: failed_at() is the offset of the field that could not be read (or whose value
// made no sense), failure() tells a field running out of bytes from a bad value.
//
// Sub(n) hands out a child reader over the next n bytes, so a record's reader cannot run
// past the record. offset() is the absolute position in the outermost data (the base given
// at construction plus the position): a child's offsets, and its failed_at(), count from
// the outermost data too, also when Sub itself failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kv {

using ByteSpan = std::span<const std::uint8_t>;

enum class ReadFailure : std::uint8_t {
  kNone,
  kOutOfBytes,  // the field runs past the data (a missing NUL included)
  kBadValue,    // a count or length past the data, a value not as expected, or Fail()
};

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(ByteSpan data, std::size_t base = 0) : data_(data), base_(base) {}

  bool ok() const { return failure_ == ReadFailure::kNone; }
  std::size_t remaining() const { return ok() ? data_.size() - pos_ : 0; }
  bool at_end() const { return ok() && pos_ == data_.size(); }
  std::size_t position() const { return pos_; }
  std::size_t offset() const { return base_ + pos_; }
  std::size_t size() const { return data_.size(); }
  // The bytes not yet read (empty after a failure).
  ByteSpan rest() const { return ok() ? data_.subspan(pos_) : ByteSpan(); }

  // Why and where reading first failed; kNone and offset() while nothing failed.
  ReadFailure failure() const { return failure_; }
  std::size_t failed_at() const { return ok() ? offset() : failed_at_; }

  // Marks the reader failed at its position (for a value that reads but makes no sense:
  // check it before reading past it, or read it with one of the checked reads below).
  void Fail() { FailHere(ReadFailure::kBadValue); }

  bool ReadU8(std::uint8_t* out) {
    if (!Fits(1)) {
      return false;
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
    if (!Fits(n)) {
      return false;
    }
    *out = data_.subspan(pos_, n);
    pos_ += n;
    return true;
  }
  bool Skip(std::size_t n) {
    ByteSpan ignored;
    return ReadBytes(n, &ignored);
  }
  // An int32 count n of items of `each` (at least 1) bytes that follow it: fails at the
  // count when n is negative or n items do not fit in what remains after it, so nothing is
  // allocated for a count the data cannot hold.
  bool ReadCount(std::size_t each, std::size_t* n) {
    std::int32_t v = 0;
    if (!ReadI32(&v)) {
      return false;
    }
    if (v < 0 || static_cast<std::uint32_t>(v) > remaining() / each) {
      return FailAt(pos_ - 4), false;
    }
    *n = static_cast<std::size_t>(v);
    return true;
  }
  // int32 n, then n bytes. A negative n, or one past what remains, fails at the count.
  bool ReadCounted(ByteSpan* out) {
    std::size_t n = 0;
    return ReadCount(1, &n) && ReadBytes(n, out);
  }
  // An int32 for which valid(v) holds (called with the reader past the int32); another
  // value fails at it.
  template <typename Valid>
  bool ReadI32If(Valid valid, std::int32_t* out) {
    std::int32_t v = 0;
    if (!ReadI32(&v)) {
      return false;
    }
    if (!valid(v)) {
      return FailAt(pos_ - 4), false;
    }
    *out = v;
    return true;
  }
  // An int32 equal to `want`; another value fails at it.
  bool ExpectI32(std::int32_t want) {
    std::int32_t v = 0;
    return ReadI32If([want](std::int32_t got) { return got == want; }, &v);
  }
  // The bytes `want`; other bytes fail at their first byte, fewer bytes run out.
  bool ExpectBytes(ByteSpan want) {
    if (!Fits(want.size())) {
      return false;
    }
    if (!StartsWith(want)) {
      return Fail(), false;
    }
    pos_ += want.size();
    return true;
  }
  // Bytes up to and including a NUL; *out excludes the NUL. No NUL before the end fails
  // at the text's first byte.
  bool ReadText(ByteSpan* out) {
    if (!ok()) {
      return false;
    }
    for (std::size_t i = pos_; i < data_.size(); ++i) {
      if (data_[i] == 0) {
        *out = data_.subspan(pos_, i - pos_);
        pos_ = i + 1;
        return true;
      }
    }
    return FailHere(ReadFailure::kOutOfBytes), false;
  }
  // Does the data at the position start with `bytes`? Reads nothing.
  bool StartsWith(ByteSpan bytes) const {
    if (!ok() || bytes.size() > remaining()) {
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
  // remains, both this reader and the child are failed at this reader's offset.
  ByteReader Sub(std::size_t n) {
    const std::size_t at = offset();
    ByteSpan part;
    if (!ReadBytes(n, &part)) {
      return FailedChild();
    }
    return ByteReader(part, at);
  }
  // int32 n, then a child reader over the n bytes; a bad n fails both at the count.
  ByteReader SubCounted() {
    std::size_t n = 0;
    if (!ReadCount(1, &n)) {
      return FailedChild();
    }
    return Sub(n);
  }

 private:
  bool Fits(std::size_t n) {
    if (!ok()) {
      return false;
    }
    if (n > data_.size() - pos_) {
      return FailHere(ReadFailure::kOutOfBytes), false;
    }
    return true;
  }
  void FailHere(ReadFailure why) {
    if (ok()) {
      failure_ = why;
      failed_at_ = offset();
    }
  }
  // A child of this failed reader: failed where and as this one is.
  ByteReader FailedChild() const {
    ByteReader child(ByteSpan(), failed_at_);
    child.failure_ = failure_;
    child.failed_at_ = failed_at_;
    return child;
  }
  // A value just read makes no sense: step back to its first byte and fail there.
  void FailAt(std::size_t value_pos) {
    pos_ = value_pos;
    FailHere(ReadFailure::kBadValue);
  }
  bool ReadLittle(std::size_t n, std::uint32_t* out) {
    if (!Fits(n)) {
      return false;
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
  std::size_t failed_at_ = 0;
  ReadFailure failure_ = ReadFailure::kNone;
};

}  // namespace kv
