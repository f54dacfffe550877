#include "platform/win32/controls/pack_units.h"
#include "platform/win32/controls/picture_cache.h"

namespace kv {

using namespace pack_prop;

WindowEx::WindowEx(UnitId id, HitRect rect, PropertyStore props, Skin skin,
                   std::vector<Skin> caption_skins)
    : Unit(UnitType::kWindowEx, id, rect, std::move(props)),
      skin_(std::move(skin)),
      caption_skins_(std::move(caption_skins)) {
  visible_property_ = kWindowVisible;
  disabled_property_ = kWindowDisabled;
  if (!this->props().stored()) {
    this->props().SetInt(kWindowVisible, 1);
    this->props().SetInt(kWindowShowCaptionButtons, 1);
  }
  font_ = FontSpecFromValue(this->props().Custom(kWindowFont));
  const ByteSpan icon = this->props().Custom(kWindowIcon);
  if (icon.size() > 4 && this->props().Logical(kWindowShowIcon)) {
    icon_ = ThePictureCache().Decode(icon);
  }
}

void WindowEx::Attach(UnitHost& host) {
  Unit::Attach(host);
  // The skin covers the whole window; the stored rectangle is only where the unit sits.
  set_rect(HitRect{0, 0, host.client_width(), host.client_height()});
}

std::vector<std::unique_ptr<Unit>> WindowEx::TakeInnerUnits() {
  std::vector<std::unique_ptr<Unit>> inner;
  if (!props().Logical(kWindowShowCaptionButtons) || host() == nullptr) {
    return inner;
  }
  const CaptionAction actions[3] = {CaptionAction::kMinimize, CaptionAction::kMaximize,
                                    CaptionAction::kClose};
  const int right = rect().width;
  for (int i = 0; i < 3; ++i) {
    Skin skin = i < static_cast<int>(caption_skins_.size()) ? caption_skins_[i] : Skin{};
    const HitRect r{right - (3 - i) * CaptionButton::kSize, 0, CaptionButton::kSize,
                    CaptionButton::kSize};
    inner.push_back(std::make_unique<CaptionButton>(actions[i], r, std::move(skin)));
  }
  return inner;
}

void WindowEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) {
  if (const Look* look = skin_.At(1)) {
    DrawLook(g, *look, bounds);
  }
  int title_left = bounds.X + 8;
  if (icon_ != nullptr && props().Logical(kWindowShowIcon)) {
    g.DrawImage(icon_, Gdiplus::Rect(bounds.X + 8, bounds.Y + 7, 16, 16), 0, 0,
                static_cast<INT>(icon_->GetWidth()), static_cast<INT>(icon_->GetHeight()),
                Gdiplus::UnitPixel);
    title_left += 22;
  }
  if (props().Logical(kWindowShowTitle)) {
    DrawUnitText(g, props().Str(kWindowTitle), font_,
                 ColourWithAlpha(props().Int(kWindowColour), font_.alpha),
                 Gdiplus::RectF(static_cast<Gdiplus::REAL>(title_left),
                                static_cast<Gdiplus::REAL>(bounds.Y),
                                static_cast<Gdiplus::REAL>(bounds.Width - 3 * CaptionButton::kSize -
                                                           (title_left - bounds.X)),
                                static_cast<Gdiplus::REAL>(CaptionButton::kSize)),
                 TextLayout{0, 1, false});
  }
}

CaptionButton::CaptionButton(CaptionAction action, HitRect rect, Skin skin)
    : Unit(UnitType::kUnknown, 0, rect, PropertyStore{}), action_(action), skin_(std::move(skin)) {}

void CaptionButton::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) {
  const Look* look = skin_.At(LookIndex());
  if (look == nullptr) {
    look = skin_.At(1);
  }
  if (look != nullptr) {
    DrawLook(g, *look, bounds);
  }
}

void CaptionButton::OnClick() {
  if (host() == nullptr || host()->hwnd() == nullptr) {
    return;
  }
  switch (action_) {
    case CaptionAction::kMinimize:
      ShowWindow(host()->hwnd(), SW_MINIMIZE);
      break;
    case CaptionAction::kClose:
      SendMessageW(host()->hwnd(), WM_CLOSE, 0, 0);
      break;
    case CaptionAction::kMaximize:
      break;
  }
}

}  // namespace kv
