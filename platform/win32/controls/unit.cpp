#include "platform/win32/controls/unit.h"

#include "platform/win32/controls/font_cache.h"
#include "platform/win32/controls/graphics_state.h"
#include "platform/win32/controls/picture_cache.h"
#include "platform/win32/base/text_convert.h"

namespace kv {

Unit::Unit(UnitId id, UnitModel model) : id_(id), model_(std::move(model)) {}

int LookIndex(bool enabled_in_host, MouseLook mouse) {
  if (!enabled_in_host) {
    return 4;
  }
  switch (mouse) {
    case MouseLook::kPressed: return 3;
    case MouseLook::kHovered: return 2;
    case MouseLook::kNormal: break;
  }
  return 1;
}

void Unit::OnClick() {
  if (host_ != nullptr) {
    host_->RaiseEvent(*this, 0);
  }
}

void Unit::WriteInt(int property, std::int32_t value) {
  const HitRect before = rect();
  Changed(model_.WriteInt(property, value), before);
}

void Unit::WriteText(int property, const char* value) {
  const HitRect before = rect();
  Changed(model_.WriteText(property, value), before);
}

void Unit::Changed(UnitChange change, const HitRect& before) {
  if (change != UnitChange::kNothing && host_ != nullptr) {
    host_->UnitChanged(*this, change, before);
  }
}

Gdiplus::Color ColourWithAlpha(std::int32_t colorref, int alpha) {
  const auto c = static_cast<std::uint32_t>(colorref);
  return Gdiplus::Color(static_cast<BYTE>(std::clamp(alpha, 0, 255)), GetRValue(c), GetGValue(c),
                        GetBValue(c));
}

Gdiplus::Bitmap* PictureFromValue(ByteSpan value) {
  return value.size() > 4 ? ThePictureCache().Decode(value) : nullptr;
}

void DrawUnitText(Gdiplus::Graphics& g,
                  const std::string& text_cp936,
                  const FontSpec& font,
                  Gdiplus::Color colour,
                  const Gdiplus::RectF& rect,
                  const TextLayout& layout) {
  if (text_cp936.empty() || rect.Width <= 0 || rect.Height <= 0) {
    return;
  }
  Gdiplus::Font* f = TheFontCache().Get(font);
  if (f == nullptr) {
    return;
  }
  const std::wstring text = WideFromAnsi(text_cp936, 936);
  auto align = [](int a) {
    return a == 1   ? Gdiplus::StringAlignmentCenter
           : a == 2 ? Gdiplus::StringAlignmentFar
                    : Gdiplus::StringAlignmentNear;
  };
  Gdiplus::StringFormat format;
  format.SetAlignment(align(layout.horizontal));
  format.SetLineAlignment(align(layout.vertical));
  format.SetFormatFlags(layout.wrap ? 0 : Gdiplus::StringFormatFlagsNoWrap);
  format.SetTrimming(Gdiplus::StringTrimmingNone);
  const GraphicsStateScope hinted(
      g, {.text = font.rendering >= 4 ? Gdiplus::TextRenderingHintAntiAlias
                                      : Gdiplus::TextRenderingHintSystemDefault});
  Gdiplus::SolidBrush brush(colour);
  g.DrawString(text.c_str(), static_cast<INT>(text.size()), f, rect, &format, &brush);
}

}  // namespace kv
