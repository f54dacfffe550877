#include "platform/win32/controls/picture_cache.h"

#include <shlwapi.h>

#include "platform/picture_hash.h"
#include "platform/win32/controls/graphics_session.h"
#include "platform/win32/gdiplus_include.h"
#include "platform/win32/handles.h"

namespace kv {
namespace {

std::unique_ptr<Gdiplus::Bitmap> DecodeFile(std::span<const std::uint8_t> file) {
  if (file.empty() || !EnsureGraphics()) {
    return nullptr;
  }
  ComPtr<IStream> stream;
  *stream.out() = SHCreateMemStream(file.data(), static_cast<UINT>(file.size()));
  if (!stream) {
    return nullptr;
  }
  std::unique_ptr<Gdiplus::Bitmap> decoded(Gdiplus::Bitmap::FromStream(stream.get()));
  if (!decoded || decoded->GetLastStatus() != Gdiplus::Ok) {
    return nullptr;
  }
  const int w = static_cast<int>(decoded->GetWidth());
  const int h = static_cast<int>(decoded->GetHeight());
  if (w <= 0 || h <= 0) {
    return nullptr;
  }
  auto copy = std::make_unique<Gdiplus::Bitmap>(w, h, PixelFormat32bppPARGB);
  if (copy->GetLastStatus() != Gdiplus::Ok) {
    return nullptr;
  }
  Gdiplus::Graphics g(copy.get());
  g.Clear(Gdiplus::Color(0, 0, 0, 0));
  g.DrawImage(decoded.get(), 0, 0, w, h);
  return copy;
}

}  // namespace

Gdiplus::Bitmap* PictureCache::Decode(std::span<const std::uint8_t> file) {
  const std::uint32_t hash = PictureHash(file);
  if (Gdiplus::Bitmap* kept = Find(hash)) {
    return kept;
  }
  std::unique_ptr<Gdiplus::Bitmap> bitmap = DecodeFile(file);
  if (!bitmap) {
    return nullptr;
  }
  Gdiplus::Bitmap* raw = bitmap.get();
  pictures_[hash] = std::move(bitmap);
  return raw;
}

Gdiplus::Bitmap* PictureCache::Find(std::uint32_t hash) const {
  auto it = pictures_.find(hash);
  return it != pictures_.end() ? it->second.get() : nullptr;
}

void PictureCache::Clear() { pictures_.clear(); }

PictureCache& ThePictureCache() {
  static PictureCache cache;
  return cache;
}

}  // namespace kv
