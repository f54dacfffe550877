// The mouse for one host window: which unit is hovered and which pressed, mouse capture
// while the button is down, and the click, raised only when the button is pressed and
// released over the same unit. Units are found by the pure hit test, so hidden and
// disabled units (and units inside hidden or disabled containers) are never hovered,
// pressed or clicked.
#pragma once

#include <windows.h>

namespace kv {

class HostWindow;

class EventManager {
 public:
  explicit EventManager(HostWindow& host) : host_(host) {}

  void MouseMove(int x, int y);
  void ButtonDown(int x, int y);
  void ButtonUp(int x, int y);
  void MouseLeave();
  void CaptureLost();
  // After any unit's state changed: a hovered or pressed unit that is no longer shown and
  // enabled loses that state.
  void Revalidate();
  // Forget everything (the host's units are going away).
  void Reset();

  int hovered() const { return hovered_; }
  int pressed() const { return pressed_; }

 private:
  void SetHovered(int index);
  void ApplyLooks(int index);
  bool Usable(int index) const;

  HostWindow& host_;
  int hovered_ = -1;
  int pressed_ = -1;
  bool tracking_leave_ = false;
};

}  // namespace kv
