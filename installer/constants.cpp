#include "installer/constants.h"

namespace kv {
namespace {
std::span<const std::uint8_t> g_segment;
}  // namespace

void SetConstantsSegment(std::span<const std::uint8_t> segment) { g_segment = segment; }
std::span<const std::uint8_t> ConstantsSegmentBytes() { return g_segment; }

const char* ConstText(std::uint32_t offset) {
  return reinterpret_cast<const char*>(g_segment.data() + offset);
}

const std::uint8_t* ConstBlock(std::uint32_t offset) { return g_segment.data() + offset; }

}  // namespace kv
