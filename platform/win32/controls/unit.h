// A windowless unit of the control pack: its UnitModel (place and properties) and how it
// draws itself. The host window owns the units, keeps them in paint order, tracks the
// mouse, asks each unit to paint its look for the current state and draws what a
// property write changed.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/hit_test.h"
#include "platform/runtime.h"
#include "platform/unit_model.h"
#include "platform/win32/base/gdiplus_include.h"

namespace kv {

class Unit;

// What a unit needs of the window that hosts it.
class UnitHost {
 public:
  virtual ~UnitHost() = default;
  virtual HWND hwnd() const = 0;
  virtual int client_width() const = 0;
  virtual int client_height() const = 0;
  // A write changed the unit (`before`: its rectangle before the write). The host draws
  // the change before returning; after a change of place, visibility or state it also
  // ends hover, press and focus where the unit can no longer have them and lets every
  // unit follow (child windows).
  virtual void UnitChanged(Unit& unit, UnitChange change, const HitRect& before) = 0;
  // The unit reports a user action; the host passes it on to the runtime.
  virtual void RaiseEvent(Unit& unit, int event) = 0;
  // The unit's absolute rectangle and whether it and its containers are shown.
  virtual HitRect AbsoluteRectOf(const Unit& unit) const = 0;
  virtual bool IsShownInHost(const Unit& unit) const = 0;
  virtual bool IsEnabledInHost(const Unit& unit) const = 0;
};

enum class MouseLook { kNormal, kHovered, kPressed };

// The look index for a unit's state: 4 when it or a container is disabled, else 3
// pressed, 2 hovered, 1 normal.
int LookIndex(bool enabled_in_host, MouseLook mouse);

class Unit {
 public:
  Unit(UnitId id, UnitModel model);
  virtual ~Unit() = default;
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  UnitType type() const { return model_.type(); }
  UnitId id() const { return id_; }
  // Where the unit is drawn and hit, relative to its container.
  const HitRect& rect() const { return model_.rect(); }

  virtual bool visible() const { return model_.visible(); }
  virtual bool enabled() const { return model_.enabled(); }
  // Raises event 0 on a click (press and release over it).
  virtual bool clickable() const { return false; }

  // Called once the host window exists; `host` outlives the unit.
  virtual void Attach(UnitHost& host) { host_ = &host; }
  // Units the unit carries itself (caption buttons), added as its children right after
  // it; taken once, after Attach.
  virtual std::vector<std::unique_ptr<Unit>> TakeInnerUnits() { return {}; }
  // A state of this or another unit changed; child windows follow here.
  virtual void Sync() {}

  // `bounds` is the unit's absolute rectangle, `look` its LookIndex; the clip is set to
  // its visible part.
  virtual void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds, int look) = 0;
  virtual void OnClick();

  // The mouse state the event manager gives the unit.
  void set_mouse(MouseLook look) { mouse_ = look; }
  MouseLook mouse() const { return mouse_; }

  // Property access by number, by the rules of UnitModel. A write that changes something
  // is drawn before it returns.
  virtual std::int32_t ReadInt(int property) const { return model_.ReadInt(property); }
  virtual Text ReadText(int property) const { return model_.ReadText(property); }
  void WriteInt(int property, std::int32_t value);
  virtual void WriteText(int property, const char* value);

 protected:
  UnitHost* host() const { return host_; }
  UnitModel& model() { return model_; }
  const UnitModel& model() const { return model_; }
  // Hands what a write to the model changed to the host (`before`: the rectangle before).
  void Changed(UnitChange change, const HitRect& before);

 private:
  UnitId id_;
  UnitModel model_;
  UnitHost* host_ = nullptr;
  MouseLook mouse_ = MouseLook::kNormal;
};

// Drawing helpers shared by the unit types.
// A Windows colour 0x00BBGGRR with the font's text alpha.
Gdiplus::Color ColourWithAlpha(std::int32_t colorref, int alpha);
struct TextLayout {
  int horizontal = 0;  // 0 near, 1 centre, 2 far
  int vertical = 0;
  bool wrap = false;
};
struct FontSpec;
// The picture a custom value holds (a file: more than 4 bytes), decoded; null otherwise.
Gdiplus::Bitmap* PictureFromValue(ByteSpan value);
// Draws code page 936 text in `rect`.
void DrawUnitText(Gdiplus::Graphics& g,
                  const std::string& text_cp936,
                  const FontSpec& font,
                  Gdiplus::Color colour,
                  const Gdiplus::RectF& rect,
                  const TextLayout& layout);

}  // namespace kv
