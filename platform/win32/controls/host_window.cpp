#include "platform/win32/controls/host_window.h"

#include <windowsx.h>

#include "platform/win32/controls/graphics_session.h"

namespace kv {
namespace {

const wchar_t kClassName[] = L"KvSkinHost";
bool g_registered = false;

}  // namespace

bool HostWindow::RegisterClassOnce(HINSTANCE instance, HICON big, HICON small) {
  if (g_registered) {
    return true;
  }
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &HostWindow::WindowProc;
  wc.hInstance = instance;
  wc.hIcon = big;
  wc.hIconSm = small;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = kClassName;
  g_registered = RegisterClassExW(&wc) != 0;
  return g_registered;
}

HostWindow::HostWindow(WindowId id, int width, int height, HostCallbacks callbacks)
    : id_(id), width_(width), height_(height), callbacks_(std::move(callbacks)), events_(*this) {}

HostWindow::~HostWindow() { Destroy(); }

bool HostWindow::Create(HINSTANCE instance, int x, int y, HWND owner) {
  if (!EnsureGraphics()) {
    return false;
  }
  // A popup with a minimize box and a system menu: the skin draws the caption, the
  // taskbar can still minimize and restore it. An owned window has no taskbar button of
  // its own; the application-window style gives it one, so that a minimized window can be
  // brought back.
  const DWORD style = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX;
  // WM_NCCREATE hands the window to hwnd_; a window that fails after it is taken back
  // by its WM_DESTROY.
  if (CreateWindowExW(WS_EX_APPWINDOW, kClassName, L"", style, x, y, width_, height_, owner,
                      nullptr, instance, this) == nullptr) {
    return false;
  }
  // The taskbar button and the task switcher show the window's own icons: the program's.
  SendMessageW(hwnd_.get(), WM_SETICON, ICON_BIG,
               static_cast<LPARAM>(GetClassLongPtrW(hwnd_.get(), GCLP_HICON)));
  SendMessageW(hwnd_.get(), WM_SETICON, ICON_SMALL,
               static_cast<LPARAM>(GetClassLongPtrW(hwnd_.get(), GCLP_HICONSM)));
  return true;
}

void HostWindow::Show() {
  if (hwnd_) {
    ShowWindow(hwnd_.get(), SW_SHOWNORMAL);
    UpdateWindow(hwnd_.get());
  }
}

int HostWindow::AddUnit(std::unique_ptr<Unit> unit, int parent) {
  const int index = static_cast<int>(slots_.size());
  Unit* raw = unit.get();
  slots_.push_back(Slot{std::move(unit), parent >= 0 && parent < index ? parent : -1});
  raw->Attach(*this);
  for (std::unique_ptr<Unit>& inner : raw->TakeInnerUnits()) {
    AddUnit(std::move(inner), index);
  }
  raw->Sync();
  return index;
}

void HostWindow::Destroy() {
  hwnd_.Reset();  // WM_DESTROY takes the handle back while it runs
}

int HostWindow::IndexOf(const Unit& unit) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].unit.get() == &unit) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

Unit* HostWindow::FindUnit(UnitId id) {
  for (Slot& slot : slots_) {
    if (slot.unit->id() == id && id != 0) {
      return slot.unit.get();
    }
  }
  return nullptr;
}

std::vector<HitNode> HostWindow::Nodes() const {
  std::vector<HitNode> nodes;
  nodes.reserve(slots_.size());
  for (const Slot& slot : slots_) {
    nodes.push_back(
        HitNode{slot.parent, slot.unit->rect(), slot.unit->visible(), slot.unit->enabled()});
  }
  return nodes;
}

int HostWindow::HitAt(int x, int y) const {
  const std::vector<HitNode> nodes = Nodes();
  return HitTest(nodes, width_, height_, x, y);
}

bool HostWindow::IsUsable(int index) const {
  const std::vector<HitNode> nodes = Nodes();
  return IsShown(nodes, index) && IsEnabledInChain(nodes, index);
}

HitRect HostWindow::AbsoluteRectOf(const Unit& unit) const {
  return AbsoluteRect(Nodes(), IndexOf(unit));
}

bool HostWindow::IsShownInHost(const Unit& unit) const { return IsShown(Nodes(), IndexOf(unit)); }

bool HostWindow::IsEnabledInHost(const Unit& unit) const {
  return IsEnabledInChain(Nodes(), IndexOf(unit));
}

void HostWindow::Invalidate(const HitRect& place) {
  if (!hwnd_ || place.width <= 0 || place.height <= 0) {
    return;
  }
  RECT rc = {place.left, place.top, place.left + place.width, place.top + place.height};
  InvalidateRect(hwnd_.get(), &rc, FALSE);
}

void HostWindow::Redraw(Unit& unit) {
  if (!hwnd_) {
    return;
  }
  Invalidate(VisibleRect(Nodes(), IndexOf(unit), width_, height_));
  UpdateWindow(hwnd_.get());
}

void HostWindow::UnitChanged(Unit& unit, UnitChange change, const HitRect& before) {
  if (change == UnitChange::kNothing) {
    return;
  }
  if (change == UnitChange::kGeometry) {
    // The place it left shows what lies beneath it now.
    std::vector<HitNode> nodes = Nodes();
    const int index = IndexOf(unit);
    if (index >= 0) {
      nodes[static_cast<std::size_t>(index)].rect = before;
      Invalidate(VisibleRect(nodes, index, width_, height_));
    }
  }
  if (change != UnitChange::kLook) {
    FollowStates();
  }
  Redraw(unit);
}

void HostWindow::FollowStates() {
  events_.Revalidate();
  for (Slot& slot : slots_) {
    slot.unit->Sync();
  }
  // Focus may not stay in a child window that is now hidden or disabled.
  HWND focus = GetFocus();
  if (hwnd_ && focus != nullptr && focus != hwnd_.get() && IsChild(hwnd_.get(), focus) &&
      (!IsWindowVisible(focus) || !IsWindowEnabled(focus))) {
    SetFocus(hwnd_.get());
  }
}

void HostWindow::RaiseEvent(Unit& unit, int event) {
  if (callbacks_.unit_event) {
    callbacks_.unit_event(unit.id(), event);
  }
}

void HostWindow::PaintUnits(Gdiplus::Graphics& g, const RECT& dirty) {
  const std::vector<HitNode> nodes = Nodes();
  g.SetClip(
      Gdiplus::Rect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top));
  g.Clear(Gdiplus::Color(255, 255, 255, 255));
  for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
    if (!IsShown(nodes, i)) {
      continue;
    }
    const HitRect clip = VisibleRect(nodes, i, width_, height_);
    if (clip.width <= 0 || clip.height <= 0 || clip.left >= dirty.right ||
        clip.top >= dirty.bottom || clip.left + clip.width <= dirty.left ||
        clip.top + clip.height <= dirty.top) {
      continue;
    }
    const HitRect abs = AbsoluteRect(nodes, i);
    g.SetClip(
        Gdiplus::Rect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top));
    g.IntersectClip(Gdiplus::Rect(clip.left, clip.top, clip.width, clip.height));
    Unit& unit = *slots_[static_cast<std::size_t>(i)].unit;
    unit.Paint(g, Gdiplus::Rect(abs.left, abs.top, abs.width, abs.height),
               LookIndex(IsEnabledInChain(nodes, i), unit.mouse()));
  }
}

bool HostWindow::IsSkinGrip(int x, int y) const {
  const std::vector<HitNode> nodes = Nodes();
  for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
    if (slots_[static_cast<std::size_t>(i)].unit->clickable() && IsShown(nodes, i) &&
        VisibleRect(nodes, i, width_, height_).Contains(x, y)) {
      return false;
    }
  }
  return true;
}

void HostWindow::BeginDrag(int x, int y) {
  dragging_ = true;
  drag_grip_ = POINT{x, y};
  SetCapture(hwnd_.get());
}

// Keeps the gripped point under the mouse.
void HostWindow::DragTo(int x, int y) {
  RECT rc;
  if (!GetWindowRect(hwnd_.get(), &rc)) {
    return;
  }
  const int dx = x - drag_grip_.x;
  const int dy = y - drag_grip_.y;
  if (dx != 0 || dy != 0) {
    SetWindowPos(hwnd_.get(), nullptr, rc.left + dx, rc.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void HostWindow::PaintInto(Gdiplus::Bitmap& bitmap) {
  Gdiplus::Graphics g(&bitmap);
  RECT all = {0, 0, width_, height_};
  PaintUnits(g, all);
}

void HostWindow::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_.get(), &ps);
  if (!back_buffer_) {
    back_buffer_.Reset(CreateCompatibleBitmap(dc, width_, height_));
  }
  {
    const DoubleBuffer buffer(dc, back_buffer_.get());
    {
      Gdiplus::Graphics g(buffer.dc());
      PaintUnits(g, ps.rcPaint);
    }
    buffer.CopyTo(dc, ps.rcPaint);
  }
  EndPaint(hwnd_.get(), &ps);
}

LRESULT CALLBACK HostWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* self = static_cast<HostWindow*>(create->lpCreateParams);
    self->hwnd_.Reset(hwnd);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<HostWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) {
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  return self->Handle(message, wparam, lparam);
}

LRESULT HostWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND hwnd = hwnd_.get();
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEMOVE:
      if (dragging_) {
        DragTo(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
        return 0;
      }
      events_.MouseMove(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetFocus(hwnd);
      if (IsSkinGrip(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam))) {
        BeginDrag(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
        return 0;
      }
      events_.ButtonDown(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return 0;
    case WM_LBUTTONUP:
      if (dragging_) {
        dragging_ = false;
        ReleaseCapture();
        return 0;
      }
      events_.ButtonUp(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return 0;
    case WM_MOUSELEAVE: events_.MouseLeave(); return 0;
    case WM_CAPTURECHANGED:
      dragging_ = false;
      if (reinterpret_cast<HWND>(lparam) != hwnd) {
        events_.CaptureLost();
      }
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetBkColor(dc, RGB(255, 255, 255));
      SetTextColor(dc, RGB(0, 0, 0));
      if (!edit_brush_) {
        edit_brush_.Reset(CreateSolidBrush(RGB(255, 255, 255)));
      }
      return reinterpret_cast<LRESULT>(edit_brush_.get());
    }
    case WM_CLOSE:
      if (callbacks_.close_request) {
        callbacks_.close_request();
      } else {
        Destroy();
      }
      return 0;
    case WM_DESTROY: {
      events_.Reset();
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      hwnd_.Take();  // the window is going: nothing is left to destroy
      if (callbacks_.destroyed) {
        callbacks_.destroyed();
      }
      return 0;
    }
    default: break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace kv
