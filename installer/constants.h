// Access to the constants segment: texts and payload blocks addressed directly by their
// offsets, which the build generates with the segment (constants_offsets.h).
#pragma once

#include <cstdint>
#include <span>

#include "constants_offsets.h"

namespace kv {

// The segment as the program header names it; set once at start (or by a test).
void SetConstantsSegment(std::span<const std::uint8_t> segment);
std::span<const std::uint8_t> ConstantsSegmentBytes();

// The NUL-terminated text at `offset`.
const char* ConstText(std::uint32_t offset);
// The PayloadBlock (marker word first) at `offset`.
const std::uint8_t* ConstBlock(std::uint32_t offset);

}  // namespace kv
