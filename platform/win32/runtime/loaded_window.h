// A program window created from its WindowRecord: the host window with the units in
// their stacking order, and the link from the host's notifications to the runtime's
// event dispatch, close handling and end of the loop.
#pragma once

#include <memory>

#include "platform/window_template.h"
#include "platform/win32/controls/host_window.h"

namespace kv {

class LoadedWindow {
 public:
  // Creates the window (centred on the screen, still hidden) and all its units; unit
  // events are held back meanwhile. Null when a unit or the window cannot be made.
  static std::unique_ptr<LoadedWindow> Create(const WindowRecord& record,
                                              HINSTANCE instance,
                                              HWND owner);
  ~LoadedWindow();

  WindowId id() const { return id_; }
  bool alive() const { return host_->hwnd() != nullptr; }
  HostWindow& host() { return *host_; }
  Unit* FindUnit(UnitId id) { return host_->FindUnit(id); }
  void Show() { host_->Show(); }
  void Destroy() { host_->Destroy(); }

 private:
  explicit LoadedWindow(WindowId id) : id_(id) {}
  void OnClose();
  void OnDestroyed();

  WindowId id_;
  std::unique_ptr<HostWindow> host_;
};

// Raises `event` of `item` (0: the window itself) of window `window`: looks up the window
// and the item in the template and calls the bound routine, if any. Dropped while events
// are held back; a window or item that is not there is a run-time error.
void DispatchEvent(WindowId window, std::uint32_t item, std::int32_t event);
// Whether any program window is still alive.
bool AnyWindowAlive();
LoadedWindow* FindLoadedWindow(WindowId id);

}  // namespace kv
