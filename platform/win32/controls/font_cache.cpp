#include "platform/win32/controls/font_cache.h"

#include <vector>

#include "platform/win32/controls/graphics_session.h"
#include "platform/win32/base/gdiplus_include.h"
#include "platform/win32/base/text_convert.h"

namespace kv {
namespace {

const wchar_t kSimSun[] = L"\u5B8B\u4F53";               // 宋体
const wchar_t kYaHei[] = L"\u5FAE\u8F6F\u96C5\u9ED1";    // 微软雅黑
const wchar_t kMingLiU[] = L"\u65B0\u7D30\u660E\u9AD4";  // 新細明體

bool FaceExists(const std::wstring& face) {
  if (face.empty()) {
    return false;
  }
  Gdiplus::FontFamily family(face.c_str());
  return family.IsAvailable() && family.GetLastStatus() == Gdiplus::Ok;
}

std::wstring AnyInstalledFace() {
  Gdiplus::InstalledFontCollection installed;
  const INT count = installed.GetFamilyCount();
  if (count <= 0) {
    return {};
  }
  std::vector<Gdiplus::FontFamily> families(static_cast<std::size_t>(count));
  INT found = 0;
  installed.GetFamilies(count, families.data(), &found);
  for (INT i = 0; i < found; ++i) {
    WCHAR name[LF_FACESIZE] = {};
    if (families[i].GetFamilyName(name) == Gdiplus::Ok && name[0] != 0) {
      return name;
    }
  }
  return {};
}

}  // namespace

FontSpec DefaultFontSpec() { return FontSpec{kSimSun, 12, 0, 254, 4}; }

FontSpec FontSpecFromRecord(const FontRecord& record) {
  FontSpec result;
  if (record.face_is_utf16) {
    result.face.assign(record.face_utf16.begin(), record.face_utf16.end());
  } else {
    result.face = WideFromAnsi(record.face_cp936, 936);
  }
  if (result.face.empty()) {
    result.face = kSimSun;
  }
  result.size = record.size >= 1 ? record.size : 12;
  result.style = record.style & (Gdiplus::FontStyleBold | Gdiplus::FontStyleItalic |
                                 Gdiplus::FontStyleUnderline | Gdiplus::FontStyleStrikeout);
  result.alpha = record.alpha;
  result.rendering = record.rendering;
  return result;
}

FontSpec FontSpecFromValue(ByteSpan value) {
  if (const Decoded<FontRecord> load = DecodeFontRecord(value)) {
    return FontSpecFromRecord(*load);
  }
  return DefaultFontSpec();
}

std::wstring FontCache::ResolveFace(const std::wstring& face) {
  auto it = faces_.find(face);
  if (it != faces_.end()) {
    return it->second;
  }
  std::wstring chosen;
  for (const std::wstring& candidate :
       {face.empty() ? std::wstring(kSimSun) : face, std::wstring(kSimSun), std::wstring(kYaHei),
        std::wstring(kMingLiU)}) {
    if (FaceExists(candidate)) {
      chosen = candidate;
      break;
    }
  }
  if (chosen.empty()) {
    chosen = AnyInstalledFace();
  }
  faces_[face] = chosen;
  return chosen;
}

Gdiplus::Font* FontCache::Get(const FontSpec& wanted) {
  if (!EnsureGraphics()) {
    return nullptr;
  }
  const std::wstring face = ResolveFace(wanted.face);
  const auto key = std::make_tuple(face, wanted.size, wanted.style);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) {
    return it->second.get();
  }
  auto font = std::make_unique<Gdiplus::Font>(face.c_str(), static_cast<Gdiplus::REAL>(wanted.size),
                                              wanted.style, Gdiplus::UnitPixel);
  if (font->GetLastStatus() != Gdiplus::Ok) {
    // Not even a fallback face: GDI+'s own generic face, if it has one.
    const Gdiplus::FontFamily* generic = Gdiplus::FontFamily::GenericSansSerif();
    if (generic != nullptr && generic->GetLastStatus() == Gdiplus::Ok) {
      font = std::make_unique<Gdiplus::Font>(generic, static_cast<Gdiplus::REAL>(wanted.size),
                                             wanted.style, Gdiplus::UnitPixel);
    }
  }
  Gdiplus::Font* raw = font.get();
  fonts_[key] = std::move(font);
  return raw;
}

void FontCache::Clear() {
  fonts_.clear();
  faces_.clear();
}

FontCache& TheFontCache() {
  static FontCache cache;
  return cache;
}

}  // namespace kv
