#include "platform/win32/controls/graphics_state.h"
#include "platform/win32/controls/pack_units.h"

namespace kv {

using namespace prop;

WindowEx::WindowEx(UnitId id, UnitModel model, Skin skin, std::vector<Skin> caption_skins)
    : Unit(id, std::move(model)),
      skin_(std::move(skin)),
      caption_skins_(std::move(caption_skins)),
      font_(FontSpecFromValue(this->model().Custom(kWindowFont))),
      icon_(this->model().Logical(kWindowShowIcon)
                ? PictureFromValue(this->model().Custom(kWindowIcon))
                : nullptr) {}

void WindowEx::Attach(UnitHost& host) {
  Unit::Attach(host);
  // The skin covers the whole window; the stored rectangle is only where the unit sits.
  model().Cover(HitRect{0, 0, host.client_width(), host.client_height()});
}

std::vector<std::unique_ptr<Unit>> WindowEx::TakeInnerUnits() {
  std::vector<std::unique_ptr<Unit>> inner;
  if (!model().Logical(kWindowShowCaptionButtons) || host() == nullptr) {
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

void WindowEx::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int /*look*/) {
  if (const Look* look = skin_.At(1)) {
    DrawLook(g, *look, bounds);
  }
  int title_left = bounds.X + 8;
  if (icon_ != nullptr && model().Logical(kWindowShowIcon)) {
    g.DrawImage(icon_, Gdiplus::Rect(bounds.X + 8, bounds.Y + 7, 16, 16), 0, 0,
                static_cast<INT>(icon_->GetWidth()), static_cast<INT>(icon_->GetHeight()),
                Gdiplus::UnitPixel);
    title_left += 22;
  }
  if (model().Logical(kWindowShowTitle)) {
    DrawUnitText(
        g, model().Str(kWindowTitle), font_,
        ColourWithAlpha(model().ReadInt(kWindowColour), font_.alpha),
        ToRectF(Gdiplus::Rect(title_left, bounds.Y,
                              bounds.Width - 3 * CaptionButton::kSize - (title_left - bounds.X),
                              CaptionButton::kSize)),
        TextLayout{0, 1, false});
  }
}

CaptionButton::CaptionButton(CaptionAction action, HitRect rect, Skin skin)
    : Unit(0, UnitModel(rect)), action_(action), skin_(std::move(skin)) {}

void CaptionButton::Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) {
  if (const Look* drawn = skin_.AtOrNormal(look)) {
    DrawLook(g, *drawn, bounds);
  }
}

void CaptionButton::OnClick() {
  if (host() == nullptr || host()->hwnd() == nullptr) {
    return;
  }
  switch (action_) {
    case CaptionAction::kMinimize: ShowWindow(host()->hwnd(), SW_MINIMIZE); break;
    case CaptionAction::kClose: SendMessageW(host()->hwnd(), WM_CLOSE, 0, 0); break;
    case CaptionAction::kMaximize: break;
  }
}

}  // namespace kv
