#include "platform/win32/controls/picture_cache.h"

#include <objbase.h>

#include <cstring>

#include "platform/picture_hash.h"
#include "platform/win32/controls/graphics_session.h"
#include "platform/win32/base/gdiplus_include.h"
#include "platform/win32/base/handles.h"

namespace kv {
namespace {

std::unique_ptr<Gdiplus::Bitmap> DecodeFile(std::span<const std::uint8_t> file) {
  if (file.empty() || !EnsureGraphics()) {
    return nullptr;
  }
  // A memory stream of ole32's over a copy of the file; the stream frees the copy.
  GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, file.size()));
  if (!memory) {
    return nullptr;
  }
  void* bytes = GlobalLock(memory.get());
  if (bytes == nullptr) {
    return nullptr;
  }
  std::memcpy(bytes, file.data(), file.size());
  GlobalUnlock(memory.get());
  ComPtr<IStream> stream;
  if (FAILED(CreateStreamOnHGlobal(memory.get(), TRUE, stream.out()))) {
    return nullptr;
  }
  memory.Take();  // the stream frees it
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
  // The decoder converts straight into the copy's pixels: no drawing pass.
  const Gdiplus::Rect all(0, 0, w, h);
  Gdiplus::BitmapData target = {};
  if (copy->LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppPARGB, &target) !=
      Gdiplus::Ok) {
    return nullptr;
  }
  Gdiplus::BitmapData source = target;
  const Gdiplus::Status read =
      decoded->LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                        PixelFormat32bppPARGB, &source);
  if (read == Gdiplus::Ok) {
    decoded->UnlockBits(&source);
  }
  copy->UnlockBits(&target);
  return read == Gdiplus::Ok ? std::move(copy) : nullptr;
}

}  // namespace

Gdiplus::Bitmap* PictureCache::Decode(std::span<const std::uint8_t> file) {
  return Find(Keep(file));
}

std::uint32_t PictureCache::Keep(std::span<const std::uint8_t> file) {
  const std::uint32_t hash = PictureHash(file);
  if (!Knows(hash)) {
    pictures_[hash].file = file;
  }
  return hash;
}

Gdiplus::Bitmap* PictureCache::Find(std::uint32_t hash) {
  auto it = pictures_.find(hash);
  if (it == pictures_.end()) {
    return nullptr;
  }
  Entry& entry = it->second;
  if (!entry.bitmap && !entry.file.empty()) {
    entry.bitmap = DecodeFile(entry.file);
    entry.file = {};
  }
  return entry.bitmap.get();
}

void PictureCache::Clear() { pictures_.clear(); }

std::size_t PictureCache::size() const {
  std::size_t decoded = 0;
  for (const auto& [hash, entry] : pictures_) {
    decoded += entry.bitmap ? 1 : 0;
  }
  return decoded;
}

PictureCache& ThePictureCache() {
  static PictureCache cache;
  return cache;
}

}  // namespace kv
