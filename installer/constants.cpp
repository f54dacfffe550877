#include "installer/constants.h"

#include <cstring>

namespace kv {
namespace {
std::span<const std::uint8_t> g_segment;

constexpr std::size_t kBlockHeaderSize = 8;  // marker word, length word
}  // namespace

void SetConstantsSegment(std::span<const std::uint8_t> segment) { g_segment = segment; }
std::span<const std::uint8_t> ConstantsSegmentBytes() { return g_segment; }

const char* ConstText(std::uint32_t offset) {
  if (offset >= g_segment.size()) {
    return "";
  }
  const std::uint8_t* start = g_segment.data() + offset;
  if (std::memchr(start, 0, g_segment.size() - offset) == nullptr) {
    return "";
  }
  return reinterpret_cast<const char*>(start);
}

std::span<const std::uint8_t> ConstBlock(std::uint32_t offset) {
  if (offset > g_segment.size() || kBlockHeaderSize > g_segment.size() - offset) {
    return {};
  }
  const std::span<const std::uint8_t> rest = g_segment.subspan(offset);
  std::int32_t length;
  std::memcpy(&length, rest.data() + 4, sizeof(length));
  const std::size_t content = length > 0 ? static_cast<std::size_t>(length) : 0;
  // Compared against what remains, so no sum can wrap in a 32-bit size_t.
  if (content > rest.size() - kBlockHeaderSize) {
    return {};
  }
  return rest.first(kBlockHeaderSize + content);
}

}  // namespace kv
