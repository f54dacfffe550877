// minimal_window: the reference for the start-up benchmark. One popup window of the setup
// window's size, centred on the screen like it and filled with the same blue, shown and
// painted at once; it runs until closed. Nothing else: no resources read, no pictures, no
// fonts, no COM.
#include <windows.h>

namespace {

constexpr int kWidth = 694;
constexpr int kHeight = 410;
// The blue of the setup window's skin.
constexpr COLORREF kBlue = RGB(0, 136, 255);

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.hbrBackground = CreateSolidBrush(kBlue);
  window_class.lpszClassName = L"KvMinimalWindow";
  if (RegisterClassW(&window_class) == 0) {
    return 1;
  }
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  HWND window = CreateWindowExW(0, L"KvMinimalWindow", L"minimal", WS_POPUP | WS_SYSMENU, x, y,
                                kWidth, kHeight, nullptr, nullptr, instance, nullptr);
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
