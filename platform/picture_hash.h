// PictureHash: the 32-bit key under which a skin's pictures are kept. h starts at 0 and
// becomes h * 31 + b for every byte b of the picture file, modulo 2^32. A look of mode -1
// names an earlier picture by this value.
#pragma once

#include <cstdint>
#include <span>

namespace kv {

std::uint32_t PictureHash(std::span<const std::uint8_t> picture);

}  // namespace kv
