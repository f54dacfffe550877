// The host window of one program window: a top-level popup (the skin draws the frame)
// holding the windowless units in paint order. It paints them back to front into a
// back buffer with GDI+, hit-tests them front to back, feeds the mouse to its event
// manager and reports unit events, the close request and its destruction to its owner.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/hit_test.h"
#include "platform/runtime.h"
#include "platform/win32/controls/event_manager.h"
#include "platform/win32/controls/unit.h"
#include "platform/win32/base/handles.h"

namespace kv {

struct HostCallbacks {
  std::function<void(UnitId unit, int event)> unit_event;
  // WM_CLOSE; without a handler the window is destroyed.
  std::function<void()> close_request;
  // WM_DESTROY, after the units have let go of their child windows.
  std::function<void()> destroyed;
};

class HostWindow final : public UnitHost {
 public:
  // Registers the window class once per process with the program's icons.
  static bool RegisterClassOnce(HINSTANCE instance, HICON big, HICON small);

  HostWindow(WindowId id, int width, int height, HostCallbacks callbacks);
  ~HostWindow() override;
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  // Creates the (still hidden) window at x, y with client size width × height.
  bool Create(HINSTANCE instance, int x, int y, HWND owner);
  void Show();
  // Adds `unit` in paint order (above every unit added before) inside the unit at
  // `parent` (-1: the window); returns its index. Its inner units follow as its children.
  int AddUnit(std::unique_ptr<Unit> unit, int parent);
  void Destroy();

  WindowId id() const { return id_; }
  int unit_count() const { return static_cast<int>(slots_.size()); }
  Unit& unit_at(int index) { return *slots_[static_cast<std::size_t>(index)].unit; }
  int IndexOf(const Unit& unit) const;
  Unit* FindUnit(UnitId id);
  // The frontmost shown and enabled unit at client point (x, y), or -1.
  int HitAt(int x, int y) const;
  bool IsUsable(int index) const;
  int pressed_index() const { return events_.pressed(); }
  std::vector<HitNode> Nodes() const;
  // Paints the unit's place now (before returning).
  void Redraw(Unit& unit);

  // UnitHost
  HWND hwnd() const override { return hwnd_.get(); }
  int client_width() const override { return width_; }
  int client_height() const override { return height_; }
  void UnitChanged(Unit& unit, UnitChange change, const HitRect& before) override;
  void RaiseEvent(Unit& unit, int event) override;
  HitRect AbsoluteRectOf(const Unit& unit) const override;
  bool IsShownInHost(const Unit& unit) const override;
  bool IsEnabledInHost(const Unit& unit) const override;

  // Paints every shown unit into `bitmap` (width × height), as the window shows it.
  void PaintInto(Gdiplus::Bitmap& bitmap);

 private:
  struct Slot {
    std::unique_ptr<Unit> unit;
    int parent = -1;
  };
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  // Marks the window area `place` (absolute) for the next paint.
  void Invalidate(const HitRect& place);
  // After a unit was moved, shown, hidden, enabled or disabled: the mouse states, the
  // units' child windows and the keyboard focus follow.
  void FollowStates();
  void PaintUnits(Gdiplus::Graphics& g, const RECT& dirty);
  void OnPaint();
  // True when no shown unit that takes clicks lies under (x, y), enabled or not: a press
  // there grips the skin, which stands in for the caption, and drags the window.
  bool IsSkinGrip(int x, int y) const;
  void BeginDrag(int x, int y);
  void DragTo(int x, int y);

  WindowId id_;
  int width_;
  int height_;
  HostCallbacks callbacks_;
  // Set by WM_NCCREATE, taken back by WM_DESTROY: held only while the window exists.
  OwnedWindow hwnd_;
  std::vector<Slot> slots_;
  EventManager events_;
  GdiObject<HBITMAP> back_buffer_;
  GdiObject<HBRUSH> edit_brush_;
  bool dragging_ = false;
  POINT drag_grip_ = {};  // the pressed point, in client coordinates
};

}  // namespace kv
