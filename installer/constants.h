// Access to the constants segment: texts and payload blocks addressed directly by their
// offsets, which the build generates with the segment (constants_offsets.h). Every read
// is bounded by the segment that SetConstantsSegment was given: nothing is ever read
// past its end, whatever the offsets and the length words say.
#pragma once

#include <cstdint>
#include <span>

#include "constants_offsets.h"

namespace kv {

// The segment as the program header names it; set once at start (or by a test).
void SetConstantsSegment(std::span<const std::uint8_t> segment);
std::span<const std::uint8_t> ConstantsSegmentBytes();

// The NUL-terminated text at `offset`. The empty text when `offset` lies outside the
// segment or no zero byte ends the text inside it.
const char* ConstText(std::uint32_t offset);

// The PayloadBlock at `offset` (marker word, length word n, then n content bytes) as
// exactly its 8 + n bytes; 8 bytes when n is 0 or less. Empty when the block does not lie
// whole inside the segment: its words or its content would run past the end.
std::span<const std::uint8_t> ConstBlock(std::uint32_t offset);

}  // namespace kv
