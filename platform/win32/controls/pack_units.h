// The unit types of the skinned control pack. Each keeps its stored properties, draws
// its look for the mouse state from its skin, and raises event 0 where the type has a
// click: ButtonEx, SuperbuttonEx and ChoiceboxEx (which flips its check state and is
// redrawn before the event is raised).
#pragma once

#include <string>

#include "platform/win32/controls/font_cache.h"
#include "platform/win32/controls/skin.h"
#include "platform/win32/controls/unit.h"
#include "platform/win32/handles.h"

namespace kv {

// Property numbers of the pack's types that the units act on.
namespace pack_prop {
inline constexpr int kLabelText = 8, kLabelAlign = 9, kLabelWrap = 10, kLabelFont = 12,
                     kLabelColour = 13, kLabelVisible = 15;
inline constexpr int kButtonCaption = 8, kButtonSkin = 9, kButtonFont = 10, kButtonColour = 11,
                     kButtonVisible = 12, kButtonDisabled = 15;
inline constexpr int kPictureMode = 8, kPicturePicture = 12, kPictureSkin = 13,
                     kPictureVisible = 14, kPictureDisabled = 18;
inline constexpr int kSuperText = 8, kSuperIconAbove = 9, kSuperIconWidth = 10,
                     kSuperIconHeight = 11, kSuperGap = 12, kSuperIcon = 15, kSuperSkin = 16,
                     kSuperFont = 17, kSuperColour = 18, kSuperVisible = 19, kSuperDisabled = 22;
inline constexpr int kChoiceText = 8, kChoiceLayout = 9, kChoiceChecked = 10, kChoiceFont = 12,
                     kChoiceColour = 13, kChoiceVisible = 14, kChoiceDisabled = 17;
inline constexpr int kProgressPosition = 8, kProgressMinimum = 9, kProgressMaximum = 10,
                     kProgressDirection = 11, kProgressSkin = 12, kProgressVisible = 13,
                     kProgressDisabled = 16;
inline constexpr int kEditText = 8, kEditInputFlags = 13, kEditMask = 14, kEditFont = 19,
                     kEditColour = 20, kEditVisible = 21, kEditDisabled = 26;
inline constexpr int kPanelTitle = 8, kPanelSkin = 13, kPanelFont = 14, kPanelColour = 15,
                     kPanelVisible = 16, kPanelDisabled = 19;
inline constexpr int kWindowSkin = 11, kWindowCaptionSkins = 14, kWindowShowIcon = 15,
                     kWindowShowTitle = 16, kWindowShowCaptionButtons = 17, kWindowFont = 24,
                     kWindowColour = 25, kWindowVisible = 26, kWindowIcon = 32,
                     kWindowTitle = 33, kWindowDisabled = 35;
}  // namespace pack_prop

class LabelEx final : public Unit {
 public:
  LabelEx(UnitId id, HitRect rect, PropertyStore props);
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) override;

 private:
  FontSpec font_;
};

class ButtonEx final : public Unit {
 public:
  ButtonEx(UnitId id, HitRect rect, PropertyStore props, Skin skin);
  bool clickable() const override { return true; }
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) override;

 private:
  Skin skin_;
  FontSpec font_;
};

class PictureEx final : public Unit {
 public:
  PictureEx(UnitId id, HitRect rect, PropertyStore props, Skin skin);
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) override;

 private:
  Skin skin_;
  Gdiplus::Bitmap* picture_ = nullptr;
};

class SuperbuttonEx final : public Unit {
 public:
  SuperbuttonEx(UnitId id, HitRect rect, PropertyStore props, Skin skin);
  bool clickable() const override { return true; }
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) override;

 private:
  Skin skin_;
  FontSpec font_;
  Gdiplus::Bitmap* icon_ = nullptr;
};

class ChoiceboxEx final : public Unit {
 public:
  ChoiceboxEx(UnitId id, HitRect rect, PropertyStore props);
  bool clickable() const override { return true; }
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) override;
  // Flips the check state, redraws, then raises event 0.
  void OnClick() override;

 private:
  FontSpec font_;
};

class ProgressbarEx final : public Unit {
 public:
  ProgressbarEx(UnitId id, HitRect rect, PropertyStore props, Skin skin);
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) override;

 protected:
  void OnWritten(int property) override;

 private:
  void Clamp();
  Skin skin_;
};

class MinutesboxEx final : public Unit {
 public:
  MinutesboxEx(UnitId id, HitRect rect, PropertyStore props, Skin skin);
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) override;

 private:
  Skin skin_;
  FontSpec font_;
};

// The edit box: a real EDIT child window for typing, caret, selection and clipboard,
// inside a frame the unit draws. Its text property is what the field shows.
class EditboxEx final : public Unit {
 public:
  EditboxEx(UnitId id, HitRect rect, PropertyStore props);
  ~EditboxEx() override;
  void Attach(UnitHost& host) override;
  void Sync() override;
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) override;
  Text ReadText(int property) const override;
  void WriteText(int property, const char* value) override;
  HWND edit() const { return edit_; }

 private:
  void EnsureEdit();
  FontSpec font_;
  HWND edit_ = nullptr;
  GdiObject<HFONT> hfont_;
};

class CaptionButton;

// The window skin: covers the whole window whatever its stored rectangle, draws the
// window's look, the title icon and text only where switched on, and carries the
// caption-button strip (minimize, maximize, close) at the top right.
class WindowEx final : public Unit {
 public:
  WindowEx(UnitId id, HitRect rect, PropertyStore props, Skin skin,
           std::vector<Skin> caption_skins);
  void Attach(UnitHost& host) override;
  std::vector<std::unique_ptr<Unit>> TakeInnerUnits() override;
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) override;

 private:
  Skin skin_;
  std::vector<Skin> caption_skins_;
  FontSpec font_;
  Gdiplus::Bitmap* icon_ = nullptr;
};

// One button of the caption strip; not a template unit (identifier 0).
enum class CaptionAction { kMinimize, kMaximize, kClose };
class CaptionButton final : public Unit {
 public:
  static constexpr int kSize = kCaptionButtonSize;
  CaptionButton(CaptionAction action, HitRect rect, Skin skin);
  // The window type stores no maximize box, so the maximize button is shown but inert.
  bool enabled() const override { return action_ != CaptionAction::kMaximize; }
  bool clickable() const override { return true; }
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) override;
  void OnClick() override;
  CaptionAction action() const { return action_; }

 private:
  CaptionAction action_;
  Skin skin_;
};

}  // namespace kv
