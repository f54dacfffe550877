#include "platform/win32/controls/event_manager.h"

#include "platform/win32/controls/host_window.h"

namespace kv {

bool EventManager::Usable(int index) const {
  return index >= 0 && index < host_.unit_count() && host_.IsUsable(index);
}

void EventManager::ApplyLooks(int index) {
  if (index < 0 || index >= host_.unit_count()) {
    return;
  }
  Unit& unit = host_.unit_at(index);
  MouseLook look = MouseLook::kNormal;
  if (index == pressed_) {
    look = (index == hovered_) ? MouseLook::kPressed : MouseLook::kNormal;
  } else if (index == hovered_ && pressed_ < 0) {
    look = MouseLook::kHovered;
  }
  if (unit.mouse() != look) {
    unit.set_mouse(look);
    host_.Redraw(unit);
  }
}

void EventManager::SetHovered(int index) {
  if (index == hovered_) {
    return;
  }
  const int old = hovered_;
  hovered_ = index;
  ApplyLooks(old);
  ApplyLooks(index);
}

void EventManager::MouseMove(int x, int y) {
  if (!tracking_leave_ && host_.hwnd() != nullptr) {
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, host_.hwnd(), 0};
    tracking_leave_ = TrackMouseEvent(&track) != FALSE;
  }
  SetHovered(host_.HitAt(x, y));
}

void EventManager::ButtonDown(int x, int y) {
  const int hit = host_.HitAt(x, y);
  SetHovered(hit);
  const int old = pressed_;
  pressed_ = hit;
  ApplyLooks(old);
  ApplyLooks(hovered_);
  if (hit >= 0 && host_.hwnd() != nullptr) {
    SetCapture(host_.hwnd());
  }
}

void EventManager::ButtonUp(int x, int y) {
  const int hit = host_.HitAt(x, y);
  const int pressed = pressed_;
  pressed_ = -1;
  if (host_.hwnd() != nullptr && GetCapture() == host_.hwnd()) {
    ReleaseCapture();
  }
  hovered_ = hit;
  ApplyLooks(pressed);
  ApplyLooks(hit);
  if (pressed >= 0 && hit == pressed && Usable(pressed)) {
    Unit& unit = host_.unit_at(pressed);
    if (unit.clickable()) {
      unit.OnClick();
    }
  }
}

void EventManager::MouseLeave() {
  tracking_leave_ = false;
  if (pressed_ < 0) {
    SetHovered(-1);
  }
}

void EventManager::CaptureLost() {
  if (pressed_ >= 0) {
    const int pressed = pressed_;
    pressed_ = -1;
    ApplyLooks(pressed);
  }
}

void EventManager::Revalidate() {
  if (pressed_ >= 0 && !Usable(pressed_)) {
    const int pressed = pressed_;
    pressed_ = -1;
    if (host_.hwnd() != nullptr && GetCapture() == host_.hwnd()) {
      ReleaseCapture();
    }
    ApplyLooks(pressed);
  }
  if (hovered_ >= 0 && !Usable(hovered_)) {
    SetHovered(-1);
  }
  // A unit that lost the state also loses its look, even when nothing is tracked now.
  for (int i = 0; i < host_.unit_count(); ++i) {
    if (!Usable(i) && host_.unit_at(i).mouse() != MouseLook::kNormal) {
      host_.unit_at(i).set_mouse(MouseLook::kNormal);
    }
  }
}

void EventManager::Reset() {
  hovered_ = -1;
  pressed_ = -1;
}

}  // namespace kv
