// The window of the benchmark's programs: a popup of the setup window's size, centred on
// the screen like it, shown and painted at once, run by a plain message loop until it is
// closed. Each program gives its own class name (the probe finds the window by it) and its
// own window procedure, which ends in DefaultWindowProc.
#pragma once

#include <windows.h>

namespace bench {

inline constexpr int kWidth = 694;
inline constexpr int kHeight = 410;
// The blue of the setup window's skin, which the probe reads at (20, 100).
inline constexpr COLORREF kBlue = RGB(0, 136, 255);

// What every window procedure here does with a message it does not handle itself: the
// window's end ends the message loop.
inline LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// Registers `class_name` with `procedure` and `background` (null: the procedure paints
// every pixel), opens, shows and paints the window, then dispatches its messages until it
// is closed. Returns 0 then, or 1 when the window could not be made.
inline int RunWindow(HINSTANCE instance,
                     const wchar_t* class_name,
                     const wchar_t* title,
                     WNDPROC procedure,
                     HBRUSH background) {
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.hbrBackground = background;
  window_class.lpszClassName = class_name;
  if (RegisterClassW(&window_class) == 0) {
    return 1;
  }
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  HWND window = CreateWindowExW(0, class_name, title, WS_POPUP | WS_SYSMENU, x, y, kWidth, kHeight,
                                nullptr, nullptr, instance, nullptr);
  if (window == nullptr) {
    return 1;
  }
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace bench
