// ExactCopy: bytes in a heap block of exactly their size. A reader handed a view of a
// longer buffer can read past its end unnoticed; in an exact block, AddressSanitizer
// reports the first byte read past the end as a heap-buffer-overflow.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kv {

inline std::vector<std::uint8_t> ExactCopy(std::span<const std::uint8_t> bytes) {
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());  // capacity == size
}

}  // namespace kv
