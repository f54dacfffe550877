// e2e_focus: activation as the user's input sees it, for the end-to-end tests.
//   e2e_focus <hwnd>    prints "foreground <hwnd> active <hwnd> enabled <0|1>": the
//                       system's foreground window, the active window of the thread that
//                       owns <hwnd>, and whether <hwnd> itself takes input
//   e2e_focus icon      prints "icon 1" when the visible message box shows an icon,
//                       "icon 0" when it shows none; exit 1 when no dialog is open
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

unsigned long Value(HWND w) { return static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(w)); }

int PrintFocus(HWND w) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  const DWORD thread = GetWindowThreadProcessId(w, nullptr);
  if (thread == 0 || !GetGUIThreadInfo(thread, &info)) {
    std::fprintf(stderr, "e2e_focus: no such window\n");
    return 1;
  }
  std::printf("foreground 0x%lx active 0x%lx enabled %d\n", Value(GetForegroundWindow()),
              Value(info.hwndActive), IsWindowEnabled(w) ? 1 : 0);
  return 0;
}

struct IconSearch {
  bool found_dialog = false;
  bool has_icon = false;
};

BOOL CALLBACK CheckStatic(HWND child, LPARAM param) {
  wchar_t cls[32] = {};
  GetClassNameW(child, cls, 32);
  if (std::wcscmp(cls, L"Static") == 0 && IsWindowVisible(child)) {
    // The icon control of a message box is a Static holding an icon.
    DWORD_PTR icon = 0;
    SendMessageTimeoutW(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 1000, &icon);
    if (icon != 0) {
      reinterpret_cast<IconSearch*>(param)->has_icon = true;
    }
  }
  return TRUE;
}

BOOL CALLBACK CheckDialog(HWND w, LPARAM param) {
  wchar_t cls[32] = {};
  GetClassNameW(w, cls, 32);
  if (IsWindowVisible(w) && std::wcscmp(cls, L"#32770") == 0) {
    reinterpret_cast<IconSearch*>(param)->found_dialog = true;
    EnumChildWindows(w, CheckStatic, param);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "icon") == 0) {
    IconSearch search;
    EnumWindows(CheckDialog, reinterpret_cast<LPARAM>(&search));
    if (!search.found_dialog) {
      std::fprintf(stderr, "e2e_focus: no dialog open\n");
      return 1;
    }
    std::printf("icon %d\n", search.has_icon ? 1 : 0);
    return 0;
  }
  if (argc == 2) {
    return PrintFocus(
        reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoul(argv[1], nullptr, 0))));
  }
  std::fprintf(stderr, "usage: e2e_focus <hwnd> | icon\n");
  return 2;
}
