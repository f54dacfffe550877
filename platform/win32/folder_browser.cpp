#include "platform/win32/folder_browser.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <vector>

namespace kv {
namespace {

struct NotedWindow {
  HWND window;
  bool enabled;
};

BOOL CALLBACK NoteWindow(HWND window, LPARAM param) {
  auto* noted = reinterpret_cast<std::vector<NotedWindow>*>(param);
  noted->push_back({window, IsWindowEnabled(window) != FALSE});
  return TRUE;
}

// Disables the thread's top-level windows for its lifetime and then puts back their
// enabled states, the foreground window and the active window.
class ModalScope {
 public:
  ModalScope() : active_(GetActiveWindow()), foreground_(GetForegroundWindow()) {
    EnumThreadWindows(GetCurrentThreadId(), NoteWindow, reinterpret_cast<LPARAM>(&noted_));
    for (const NotedWindow& w : noted_) {
      EnableWindow(w.window, FALSE);
    }
  }
  ~ModalScope() {
    for (const NotedWindow& w : noted_) {
      if (IsWindow(w.window)) {
        EnableWindow(w.window, w.enabled ? TRUE : FALSE);
      }
    }
    if (foreground_ != nullptr && IsWindow(foreground_)) {
      SetForegroundWindow(foreground_);
    }
    if (active_ != nullptr && IsWindow(active_)) {
      SetActiveWindow(active_);
    }
  }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

  HWND active() const { return active_; }

 private:
  HWND active_;
  HWND foreground_;
  std::vector<NotedWindow> noted_;
};

// Frees an item list with the shell's allocator.
void FreeItemList(LPITEMIDLIST items) {
  IMalloc* malloc = nullptr;
  if (SUCCEEDED(SHGetMalloc(&malloc)) && malloc != nullptr) {
    malloc->Free(items);
    malloc->Release();
  }
}

}  // namespace

Text BrowseForFolder(const char* prompt, bool include_files) {
  char display_name[MAX_PATH] = {};
  BROWSEINFOA info = {};
  info.pidlRoot = nullptr;
  info.pszDisplayName = display_name;
  info.lpszTitle = prompt;
  info.ulFlags = BIF_EDITBOX | (include_files ? BIF_BROWSEINCLUDEFILES : 0);
  info.lpfn = nullptr;

  LPITEMIDLIST items = nullptr;
  {
    ModalScope modal;
    info.hwndOwner = modal.active();
    items = SHBrowseForFolderA(&info);
  }
  if (items == nullptr) {
    return Text();
  }
  char path[MAX_PATH] = {};
  const bool has_path = SHGetPathFromIDListA(items, path) != FALSE;
  FreeItemList(items);
  path[MAX_PATH - 1] = '\0';
  if (!has_path || path[0] == '\0') {
    return Text();
  }
  return Text(path);
}

}  // namespace kv
