#include "platform/win32/base/folder_browser.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <cwchar>
#include <string>
#include <vector>

#include "platform/win32/base/handles.h"
#include "platform/win32/base/text_convert.h"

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
  ComPtr<IMalloc> malloc;
  if (SUCCEEDED(SHGetMalloc(malloc.out())) && malloc) {
    malloc->Free(items);
  }
}

}  // namespace

Text FolderFromShellPath(const wchar_t* buffer, std::size_t capacity) {
  const wchar_t* end = std::wmemchr(buffer, L'\0', capacity);
  if (end == nullptr || end == buffer) {
    return Text();
  }
  bool lossless = true;
  std::string path = Cp936FromWide(std::wstring_view(buffer, end - buffer), &lossless);
  // The stored form of a path is at most 259 bytes and its zero.
  if (!lossless || path.size() + 1 > MAX_PATH) {
    return Text();
  }
  return Text(path);
}

Text BrowseForFolder(const char* prompt, bool include_files) {
  // Shown text: a byte sequence code page 936 does not define still shows, as U+FFFD.
  const std::wstring title = prompt != nullptr ? WideFromAnsi(prompt, kTextCodePage) : L"";
  wchar_t display_name[MAX_PATH] = {};
  BROWSEINFOW info = {};
  info.pidlRoot = nullptr;
  info.pszDisplayName = display_name;
  info.lpszTitle = prompt != nullptr ? title.c_str() : nullptr;
  info.ulFlags = BIF_EDITBOX | (include_files ? BIF_BROWSEINCLUDEFILES : 0);
  info.lpfn = nullptr;

  LPITEMIDLIST items = nullptr;
  {
    ModalScope modal;
    info.hwndOwner = modal.active();
    items = SHBrowseForFolderW(&info);
  }
  if (items == nullptr) {
    return Text();
  }
  wchar_t path[MAX_PATH] = {};
  const bool has_path = SHGetPathFromIDListW(items, path) != FALSE;
  FreeItemList(items);
  if (!has_path) {
    return Text();
  }
  return FolderFromShellPath(path, MAX_PATH);
}

}  // namespace kv
