// Pictures of the units, decoded once with GDI+ from their bytes in the template (PNG or
// JPEG) and kept by their PictureHash for the rest of the run. Decoded pictures are
// copied into 32-bit premultiplied bitmaps, so nothing refers to the stream afterwards.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

namespace Gdiplus {
class Bitmap;
}

namespace kv {

class PictureCache {
 public:
  // The picture of `file`, decoded unless one with the same hash is kept already; null
  // when it cannot be decoded.
  Gdiplus::Bitmap* Decode(std::span<const std::uint8_t> file);
  // A kept picture by hash; null when none is kept.
  Gdiplus::Bitmap* Find(std::uint32_t hash) const;
  void Clear();
  std::size_t size() const { return pictures_.size(); }

 private:
  std::map<std::uint32_t, std::unique_ptr<Gdiplus::Bitmap>> pictures_;
};

PictureCache& ThePictureCache();

}  // namespace kv
