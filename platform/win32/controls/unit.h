// A windowless unit of the control pack: a rectangle in its container, its own
// properties, and how it draws itself. The host window owns the units, keeps them in
// paint order, tracks the mouse and asks each unit to paint its look for the current
// mouse state.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/hit_test.h"
#include "platform/runtime.h"
#include "platform/unit_types.h"
#include "platform/win32/controls/property_store.h"
#include "platform/win32/gdiplus_include.h"

namespace kv {

class Unit;

// What a unit needs of the window that hosts it.
class UnitHost {
 public:
  virtual ~UnitHost() = default;
  virtual HWND hwnd() const = 0;
  virtual int client_width() const = 0;
  virtual int client_height() const = 0;
  // Paints the unit's place now (before returning).
  virtual void Redraw(Unit& unit) = 0;
  // Visible, enabled or geometry changed: ends hover, press and focus where the unit
  // can no longer have them, and lets every unit follow (child windows).
  virtual void StateChanged(Unit& unit) = 0;
  // The unit reports a user action; the host passes it on to the runtime.
  virtual void RaiseEvent(Unit& unit, int event) = 0;
  // The unit's absolute rectangle and whether it and its containers are shown.
  virtual HitRect AbsoluteRectOf(const Unit& unit) const = 0;
  virtual bool IsShownInHost(const Unit& unit) const = 0;
  virtual bool IsEnabledInHost(const Unit& unit) const = 0;
};

enum class MouseLook { kNormal, kHovered, kPressed };

class Unit {
 public:
  Unit(UnitType type, UnitId id, HitRect rect, PropertyStore props);
  virtual ~Unit() = default;
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  UnitType type() const { return type_; }
  UnitId id() const { return id_; }
  // Where the unit is drawn and hit, relative to its container.
  const HitRect& rect() const { return rect_; }

  virtual bool visible() const;
  virtual bool enabled() const;
  // Raises event 0 on a click (press and release over it).
  virtual bool clickable() const { return false; }

  // Called once the host window exists; `host` outlives the unit.
  virtual void Attach(UnitHost& host);
  // Units the unit carries itself (caption buttons), added as its children right after
  // it; taken once, after Attach.
  virtual std::vector<std::unique_ptr<Unit>> TakeInnerUnits() { return {}; }
  // A state of this or another unit changed; child windows follow here.
  virtual void Sync() {}

  // `bounds` is the unit's absolute rectangle; the clip is set to its visible part.
  virtual void Paint(Gdiplus::Graphics& g, const Gdiplus::Rect& bounds) = 0;
  virtual void OnClick();

  // The mouse state the event manager gives the unit.
  void set_mouse(MouseLook look) { mouse_ = look; }
  MouseLook mouse() const { return mouse_; }
  // The look index for the state: 4 disabled, 3 pressed, 2 hovered, 1 normal.
  int LookIndex() const;

  // Property access by number: 0 to 3 the stored geometry, 5 visible, 6 disabled, 8 up
  // the type's own. Logical reads are 1 exactly when the value is 1; text reads give the
  // null text for an empty one. Writes take effect and are drawn before they return.
  virtual std::int32_t ReadInt(int property) const;
  virtual Text ReadText(int property) const;
  virtual void WriteInt(int property, std::int32_t value);
  virtual void WriteText(int property, const char* value);

 protected:
  // Reacts to a written value before it is drawn (clamping, child windows).
  virtual void OnWritten(int /*property*/) {}
  UnitHost* host() const { return host_; }
  PropertyStore& props() { return props_; }
  const PropertyStore& props() const { return props_; }
  void set_rect(HitRect rect) { rect_ = rect; }
  // The type's own visible and disabled property numbers (0: none).
  int visible_property_ = 0;
  int disabled_property_ = 0;
  HitRect stored_rect_;

 private:
  UnitType type_;
  UnitId id_;
  HitRect rect_;
  PropertyStore props_;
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
// Draws code page 936 text in `rect`.
void DrawUnitText(Gdiplus::Graphics& g, const std::string& text_cp936, const FontSpec& font,
                  Gdiplus::Color colour, const Gdiplus::RectF& rect, const TextLayout& layout);

}  // namespace kv
