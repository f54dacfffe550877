// Fonts of the units: a face, a pixel size and GDI+ style bits, with the text alpha and
// rendering the stored font asks for. A face the system cannot provide falls back to
// "宋体", "微软雅黑" and "新細明體" in this order, then to any face the system has (GDI+'s
// generic families may be missing, as under Wine).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/font_record.h"
#include "platform/property_block.h"

namespace Gdiplus {
class Font;
class FontFamily;
}  // namespace Gdiplus

namespace kv {

struct FontSpec {
  std::wstring face;  // empty: "宋体"
  int size = 12;      // pixels
  int style = 0;      // GDI+ style bits
  int alpha = 254;    // alpha of the text colour
  int rendering = 4;  // 4 and above: anti-aliased text
};

// The pack's default font (units that store none): "宋体" 12 pixels, regular.
FontSpec DefaultFontSpec();
FontSpec FontSpecFromRecord(const FontRecord& record);
// The font a custom value names: a FontRecord, or the default for anything else.
FontSpec FontSpecFromValue(ByteSpan value);

class FontCache {
 public:
  // The GDI+ font for `wanted` (after fallback); never null once GDI+ runs.
  Gdiplus::Font* Get(const FontSpec& wanted);
  // The face actually used for `face` after fallback (for tests and the edit box).
  std::wstring ResolveFace(const std::wstring& face);
  void Clear();

 private:
  std::map<std::tuple<std::wstring, int, int>, std::unique_ptr<Gdiplus::Font>> fonts_;
  std::map<std::wstring, std::wstring> faces_;
};

FontCache& TheFontCache();

}  // namespace kv
