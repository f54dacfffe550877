#include "platform/win32/controls/unit.h"

#include "platform/win32/controls/font_cache.h"
#include "platform/win32/text_convert.h"

namespace kv {

Unit::Unit(UnitType type, UnitId id, HitRect rect, PropertyStore props)
    : stored_rect_(rect), type_(type), id_(id), rect_(rect), props_(std::move(props)) {}

bool Unit::visible() const {
  return visible_property_ == 0 || props_.Logical(visible_property_, true);
}

bool Unit::enabled() const {
  return disabled_property_ == 0 || !props_.Logical(disabled_property_, false);
}

void Unit::Attach(UnitHost& host) { host_ = &host; }

void Unit::OnClick() {
  if (host_ != nullptr) {
    host_->RaiseEvent(*this, 0);
  }
}

int Unit::LookIndex() const {
  if (host_ != nullptr ? !host_->IsEnabledInHost(*this) : !enabled()) {
    return 4;
  }
  switch (mouse_) {
    case MouseLook::kPressed: return 3;
    case MouseLook::kHovered: return 2;
    case MouseLook::kNormal: break;
  }
  return 1;
}

std::int32_t Unit::ReadInt(int property) const {
  switch (property) {
    case 0: return stored_rect_.left;
    case 1: return stored_rect_.top;
    case 2: return stored_rect_.width;
    case 3: return stored_rect_.height;
    case 5: return visible() ? 1 : 0;
    case 6: return enabled() ? 0 : 1;
    default: break;
  }
  const LiveProperty* p = props_.Get(property);
  if (p == nullptr) {
    return 0;
  }
  switch (p->kind) {
    case PropKind::kLogical: return p->integer == 1 ? 1 : 0;
    case PropKind::kInteger:
    case PropKind::kColour: return p->integer;
    case PropKind::kCustom: return CustomInteger(p->custom).value_or(0);
    case PropKind::kText: return 0;
  }
  return 0;
}

Text Unit::ReadText(int property) const {
  const LiveProperty* p = props_.Get(property);
  if (p == nullptr || p->kind != PropKind::kText || p->text.empty()) {
    return Text::Null();
  }
  return Text(p->text);
}

void Unit::WriteInt(int property, std::int32_t value) {
  bool state = false;
  // A write that leaves the value as it is changes nothing on screen: nothing to draw.
  if (property >= 0 && property <= 3) {
    HitRect r = stored_rect_;
    std::int32_t& field =
        property == 0 ? r.left : property == 1 ? r.top : property == 2 ? r.width : r.height;
    // The window skin draws over the whole window: its write still moves it to the stored place.
    if (field == value && rect_.left == r.left && rect_.top == r.top &&
        rect_.width == r.width && rect_.height == r.height) {
      return;
    }
    field = value;
    if (host_ != nullptr) {
      host_->Redraw(*this);  // the old place
    }
    stored_rect_ = r;
    rect_ = r;
    state = true;
  } else if (property == 5 && visible_property_ != 0) {
    if (!props_.Changes(visible_property_, value)) {
      return;
    }
    props_.SetInt(visible_property_, value);
    state = true;
  } else if (property == 6 && disabled_property_ != 0) {
    if (!props_.Changes(disabled_property_, value)) {
      return;
    }
    props_.SetInt(disabled_property_, value);
    state = true;
  } else {
    const LiveProperty* p = props_.Get(property);
    if (p == nullptr || p->kind == PropKind::kText || p->kind == PropKind::kCustom ||
        !props_.Changes(property, value)) {
      return;
    }
    props_.SetInt(property, value);
    state = property == visible_property_ || property == disabled_property_;
  }
  OnWritten(property);
  if (host_ != nullptr) {
    if (state) {
      host_->StateChanged(*this);
    }
    host_->Redraw(*this);
  }
}

void Unit::WriteText(int property, const char* value) {
  const LiveProperty* p = props_.Get(property);
  if (p == nullptr || p->kind != PropKind::kText) {
    return;
  }
  std::string text = value != nullptr ? std::string(value) : std::string();
  if (p->text == text) {
    return;
  }
  props_.SetStr(property, std::move(text));
  OnWritten(property);
  if (host_ != nullptr) {
    host_->Redraw(*this);
  }
}

Gdiplus::Color ColourWithAlpha(std::int32_t colorref, int alpha) {
  const auto c = static_cast<std::uint32_t>(colorref);
  return Gdiplus::Color(static_cast<BYTE>(std::clamp(alpha, 0, 255)), GetRValue(c), GetGValue(c),
                        GetBValue(c));
}

void DrawUnitText(Gdiplus::Graphics& g, const std::string& text_cp936, const FontSpec& font,
                  Gdiplus::Color colour, const Gdiplus::RectF& rect, const TextLayout& layout) {
  if (text_cp936.empty() || rect.Width <= 0 || rect.Height <= 0) {
    return;
  }
  Gdiplus::Font* f = TheFontCache().Get(font);
  if (f == nullptr) {
    return;
  }
  const std::wstring text = WideFromAnsi(text_cp936, 936);
  auto align = [](int a) {
    return a == 1 ? Gdiplus::StringAlignmentCenter
                  : a == 2 ? Gdiplus::StringAlignmentFar : Gdiplus::StringAlignmentNear;
  };
  Gdiplus::StringFormat format;
  format.SetAlignment(align(layout.horizontal));
  format.SetLineAlignment(align(layout.vertical));
  format.SetFormatFlags(layout.wrap ? 0 : Gdiplus::StringFormatFlagsNoWrap);
  format.SetTrimming(Gdiplus::StringTrimmingNone);
  g.SetTextRenderingHint(font.rendering >= 4 ? Gdiplus::TextRenderingHintAntiAlias
                                             : Gdiplus::TextRenderingHintSystemDefault);
  Gdiplus::SolidBrush brush(colour);
  g.DrawString(text.c_str(), static_cast<INT>(text.size()), f, rect, &format, &brush);
}

}  // namespace kv
