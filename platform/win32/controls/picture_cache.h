// Pictures of the units, decoded once with GDI+ from their bytes in the template (PNG or
// JPEG), at the latest when first drawn, and kept by their PictureHash for the rest of
// the run. Decoded pictures are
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
  // Keeps `file` by its hash for decoding on the first Find: the skins' further looks are
  // often never drawn. `file` must outlive the cache (a view into the template). Returns
  // the hash.
  std::uint32_t Keep(std::span<const std::uint8_t> file);
  // Whether a picture with `hash` was kept or decoded (decodable or not).
  bool Knows(std::uint32_t hash) const { return pictures_.count(hash) != 0; }
  // A kept picture by hash, decoded now if it was only kept; null when none is kept or it
  // cannot be decoded.
  Gdiplus::Bitmap* Find(std::uint32_t hash);
  void Clear();
  // The pictures decoded so far.
  std::size_t size() const;

 private:
  struct Entry {
    std::span<const std::uint8_t> file;  // empty once decoding was tried
    std::unique_ptr<Gdiplus::Bitmap> bitmap;
  };
  std::map<std::uint32_t, Entry> pictures_;
};

PictureCache& ThePictureCache();

}  // namespace kv
