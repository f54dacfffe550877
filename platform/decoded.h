// Decoded<T>: what a reader of stored bytes gives back: the value, or the kind of error
// and the byte offset where reading stopped (the field that could not be read, or whose
// value made no sense; for kTrailingBytes the first byte left over). Offsets count from
// the first byte of the data handed to the reader. No exceptions: asking a failed result
// for its value is a bug and ends the program.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/byte_reader.h"

namespace kv {

enum class DecodeError {
  kNone,
  kTruncated,      // a field runs out of bytes
  kBadLength,      // a count or length runs past its data, or bytes after the last window
  kBadItem,        // a template item's own fields run past the item or make no sense
  kTrailingBytes,  // bytes left after a record that must end exactly
  kUnknownType,    // a property block for a type without a property table
  kNotSkin,        // not a pack record of kind 5
  kNotFont,        // not a pack record of kind 9
  kBadEntry,       // a skin entry whose mode does not fit the bytes in front of it
  kBadSeparator,   // a font value not after its "|"
  kBadFace,        // a font face holding a NUL, or a broken escaped face
};

struct DecodeFailure {
  DecodeError error = DecodeError::kNone;
  std::size_t offset = 0;
};

// The failure of `r`, as `error`, at the offset where `r` first failed.
inline DecodeFailure FailureOf(const ByteReader& r, DecodeError error) {
  return DecodeFailure{error, r.failed_at()};
}

template <typename T>
class [[nodiscard]] Decoded {
 public:
  Decoded(T value) : value_(std::move(value)) {}         // NOLINT: a value converts implicitly
  Decoded(DecodeFailure failure) : failure_(failure) {}  // NOLINT

  explicit operator bool() const { return value_.has_value(); }
  DecodeError error() const { return value_ ? DecodeError::kNone : failure_.error; }
  std::size_t offset() const { return failure_.offset; }
  DecodeFailure failure() const { return failure_; }

  const T& operator*() const& { return Checked(); }
  T& operator*() & { return Checked(); }
  T&& operator*() && { return std::move(Checked()); }
  const T* operator->() const { return &Checked(); }
  T* operator->() { return &Checked(); }

 private:
  T& Checked() {
    if (!value_) {
      std::abort();  // the caller did not test the result: a bug, not input
    }
    return *value_;
  }
  const T& Checked() const { return const_cast<Decoded*>(this)->Checked(); }

  std::optional<T> value_;
  DecodeFailure failure_;
};

}  // namespace kv
