#include "platform/picture_hash.h"

namespace kv {

std::uint32_t PictureHash(std::span<const std::uint8_t> picture) {
  std::uint32_t h = 0;
  for (std::uint8_t b : picture) {
    h = h * 31u + b;
  }
  return h;
}

}  // namespace kv
