// minimal_window: the reference for the start-up benchmark. One popup window of the setup
// window's size, centred on the screen like it and filled with the same blue, shown and
// painted at once; it runs until closed. Nothing else: no resources read, no pictures, no
// fonts, no COM.
//   minimal_window [ole] [gdiplus]
// The words add one start-up cost of setup.exe each, to tell where its start-up goes:
// "ole" initialises OLE first, "gdiplus" starts GDI+ and paints the blue through it.
#include <windows.h>
#include <objidl.h>

#include <algorithm>

namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus

#include <gdiplus.h>

#include <cstring>

namespace {

constexpr int kWidth = 694;
constexpr int kHeight = 410;
// The blue of the setup window's skin.
constexpr COLORREF kBlue = RGB(0, 136, 255);

bool g_gdiplus = false;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT && g_gdiplus) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    {
      Gdiplus::Graphics graphics(dc);
      Gdiplus::SolidBrush brush(Gdiplus::Color(255, GetRValue(kBlue), GetGValue(kBlue),
                                               GetBValue(kBlue)));
      graphics.FillRectangle(&brush, 0, 0, kWidth, kHeight);
    }
    EndPaint(window, &paint);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int) {
  const bool ole = std::strstr(command_line, "ole") != nullptr;
  g_gdiplus = std::strstr(command_line, "gdiplus") != nullptr;
  if (ole) {
    OleInitialize(nullptr);
  }
  ULONG_PTR gdiplus_token = 0;
  if (g_gdiplus) {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&gdiplus_token, &input, nullptr);
  }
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
  if (g_gdiplus) {
    Gdiplus::GdiplusShutdown(gdiplus_token);
  }
  if (ole) {
    OleUninitialize();
  }
  return 0;
}
