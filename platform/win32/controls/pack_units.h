// The unit types of the skinned control pack. Each keeps its stored properties, draws
// its look for the mouse state from its skin, and raises event 0 where the type has a
// click: ButtonEx, SuperbuttonEx and ChoiceboxEx (which flips its check state and is
// redrawn before the event is raised).
#pragma once

#include <string>

#include "platform/win32/controls/font_cache.h"
#include "platform/win32/controls/skin.h"
#include "platform/win32/controls/unit.h"
#include "platform/win32/base/handles.h"

namespace kv {

class LabelEx final : public Unit {
 public:
  LabelEx(UnitId id, UnitModel model);
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) override;

 private:
  FontSpec font_;
};

class ButtonEx final : public Unit {
 public:
  ButtonEx(UnitId id, UnitModel model, Skin skin);
  bool clickable() const override { return true; }
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) override;

 private:
  Skin skin_;
  FontSpec font_;
};

class PictureEx final : public Unit {
 public:
  PictureEx(UnitId id, UnitModel model, Skin skin);
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) override;

 private:
  Skin skin_;
  Gdiplus::Bitmap* picture_ = nullptr;
};

class SuperbuttonEx final : public Unit {
 public:
  SuperbuttonEx(UnitId id, UnitModel model, Skin skin);
  bool clickable() const override { return true; }
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) override;

 private:
  Skin skin_;
  FontSpec font_;
  Gdiplus::Bitmap* icon_ = nullptr;
};

class ChoiceboxEx final : public Unit {
 public:
  ChoiceboxEx(UnitId id, UnitModel model);
  bool clickable() const override { return true; }
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) override;
  // Flips the check state, redraws, then raises event 0.
  void OnClick() override;

 private:
  FontSpec font_;
};

class ProgressbarEx final : public Unit {
 public:
  ProgressbarEx(UnitId id, UnitModel model, Skin skin);
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) override;

 private:
  Skin skin_;
};

class MinutesboxEx final : public Unit {
 public:
  MinutesboxEx(UnitId id, UnitModel model, Skin skin);
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) override;

 private:
  Skin skin_;
  FontSpec font_;
};

// The edit box: a real EDIT child window for typing, caret, selection and clipboard,
// inside a frame the unit draws. Its text property is what the field shows.
class EditboxEx final : public Unit {
 public:
  EditboxEx(UnitId id, UnitModel model);
  ~EditboxEx() override;
  void Sync() override;
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) override;
  Text ReadText(int property) const override;
  void WriteText(int property, const char* value) override;
  HWND edit() const { return edit_.get(); }

 private:
  void EnsureEdit();
  FontSpec font_;
  GdiObject<HFONT> hfont_;
  // Declared after the font it shows, so that it goes first. A child window: it may go
  // with the host window before.
  OwnedWindow edit_;
};

class CaptionButton;

// The window skin: covers the whole window whatever its stored rectangle, draws the
// window's look, the title icon and text only where switched on, and carries the
// caption-button strip (minimize, maximize, close) at the top right.
class WindowEx final : public Unit {
 public:
  WindowEx(UnitId id, UnitModel model, Skin skin, std::vector<Skin> caption_skins);
  void Attach(UnitHost& host) override;
  std::vector<std::unique_ptr<Unit>> TakeInnerUnits() override;
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) override;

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
  void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) override;
  void OnClick() override;
  CaptionAction action() const { return action_; }

 private:
  CaptionAction action_;
  Skin skin_;
};

}  // namespace kv
