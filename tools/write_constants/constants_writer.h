// Builds the constants segment: the constants of ConstantTable() back to back, texts with
// their zero byte, carried files as PayloadBlocks (int32 marker 1, int32 length, content),
// no filler; the segment ends on the zero byte of its last text. Offsets depend only on
// the fixed lengths, so they are known without the carried files' contents.
//
// Native tests of code that reads the segment use BuildZeroFilledSegment() with the
// offsets in constants_offsets.h:
//   const std::vector<std::uint8_t> segment = kv::BuildZeroFilledSegment();
//   kv::SetConstantsSegment(segment);
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kv {

// Offset of each constant of ConstantTable(), in table order; a block's offset is that of
// its marker word.
std::vector<std::uint32_t> ConstantOffsets();
std::uint32_t ConstantsSegmentLength();

// The segment from the carried files' contents, given in CarriedFiles() order. Nothing
// when the count or any length differs from the table; then `*bad_file` (when given)
// names the index of the first file at fault.
std::optional<std::vector<std::uint8_t>> BuildConstantsSegment(
    std::span<const std::span<const std::uint8_t>> files,
    int* bad_file = nullptr);

// The segment with every carried file zero-filled at its stated length (29 MB).
std::vector<std::uint8_t> BuildZeroFilledSegment();

// The text of constants_offsets.h: namespace kv::constants with one
// `inline constexpr std::uint32_t` per constant and kSegmentLength.
std::string OffsetsHeaderText();

// The text of carried_files.txt, the list from which the build, its checks and the
// benchmark take the carried files: one line per file in CarriedFiles() order,
// "<name> <length> <origin>", where origin is "product" for a program file (the product's
// folder or a stand-in) and "source" for config.ini (installer/resources).
std::string CarriedListText();

}  // namespace kv
