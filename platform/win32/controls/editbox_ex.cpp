#include <vector>

#include "platform/win32/controls/pack_units.h"
#include "platform/win32/base/text_convert.h"

namespace kv {

using namespace prop;

namespace {
constexpr int kInsetX = 6;
}  // namespace

EditboxEx::EditboxEx(UnitId id, UnitModel model)
    : Unit(id, std::move(model)), font_(FontSpecFromValue(this->model().Custom(kEditFont))) {}

EditboxEx::~EditboxEx() = default;

// The EDIT control is made when the field is first shown: a field hidden at start (as the
// directory field is) costs the start nothing, and until then its stored text is what it
// shows.
void EditboxEx::EnsureEdit() {
  if (edit_ || host() == nullptr || host()->hwnd() == nullptr || !host()->IsShownInHost(*this)) {
    return;
  }
  UnitHost& host = *this->host();
  DWORD style = WS_CHILD | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
  if (model().ReadInt(kEditInputFlags) == 2) {
    style |= ES_PASSWORD;
  }
  edit_.Reset(CreateWindowExW(
      0, L"EDIT", L"", style, 0, 0, 10, 10, host.hwnd(), nullptr,
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(host.hwnd(), GWLP_HINSTANCE)), nullptr));
  if (!edit_) {
    return;
  }
  const std::wstring face = TheFontCache().ResolveFace(font_.face);
  hfont_.Reset(CreateFontW(-font_.size, 0, 0, 0, (font_.style & 1) ? FW_BOLD : FW_NORMAL,
                           (font_.style & 2) ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                           DEFAULT_PITCH, face.c_str()));
  SendMessageW(edit_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(hfont_.get()), FALSE);
  if (style & ES_PASSWORD) {
    const std::string& mask = model().Str(kEditMask);
    SendMessageW(edit_.get(), EM_SETPASSWORDCHAR,
                 mask.empty() ? L'*' : static_cast<WPARAM>(mask[0]), 0);
  }
  SetWindowTextW(edit_.get(), WideFromAnsi(model().Str(kEditText), kTextCodePage).c_str());
}

void EditboxEx::Sync() {
  EnsureEdit();
  if (!edit_ || host() == nullptr) {
    return;
  }
  const HitRect abs = host()->AbsoluteRectOf(*this);
  const int height = std::min(abs.height - 4, font_.size + 6);
  MoveWindow(edit_.get(), abs.left + kInsetX, abs.top + (abs.height - height) / 2,
             std::max(0, abs.width - 2 * kInsetX), std::max(0, height), FALSE);
  EnableWindow(edit_.get(), host()->IsEnabledInHost(*this) ? TRUE : FALSE);
  ShowWindow(edit_.get(), host()->IsShownInHost(*this) ? SW_SHOWNA : SW_HIDE);
}

void EditboxEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) {
  // The pack's own edit look: white with a one-pixel frame, blue while hovered.
  Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
  g.FillRectangle(&white, bounds);
  const Gdiplus::Color edge =
      look == 1 || look == 4 ? Gdiplus::Color(255, 0xAA, 0xB2, 0xBD) : Gdiplus::Color(0xFF359BEC);
  Gdiplus::Pen pen(edge, 1.0f);
  g.DrawRectangle(&pen, Gdiplus::Rect(bounds.X, bounds.Y, bounds.Width - 1, bounds.Height - 1));
}

Text EditboxEx::ReadText(int property) const {
  if (property != kEditText || !edit_) {
    return Unit::ReadText(property);
  }
  // What the field shows now, typing included, in code page 936 without best-fit mapping:
  // a character it lacks becomes "?", so a path with it names no folder instead of a
  // look-alike one.
  const int length = GetWindowTextLengthW(edit_.get());
  if (length <= 0) {
    return Text::Null();
  }
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(edit_.get(), buffer.data(), length + 1);
  if (got <= 0) {
    return Text::Null();
  }
  return Text(Cp936FromWide(std::wstring_view(buffer.data(), static_cast<std::size_t>(got))));
}

void EditboxEx::WriteText(int property, const char* value) {
  Unit::WriteText(property, value);
  if (property == kEditText && edit_) {
    SetWindowTextW(edit_.get(), WideFromAnsi(value != nullptr ? value : "", kTextCodePage).c_str());
    UpdateWindow(edit_.get());
  }
}

}  // namespace kv
