// minimal_window: the reference for the start-up benchmark. One popup window of the setup
// window's size, centred on the screen like it and filled with the same blue, shown and
// painted at once; it runs until closed. Nothing else: no resources read, no pictures, no
// fonts, no COM.
//   minimal_window [ole] [gdiplus]
// The words add one start-up cost of setup.exe each, to tell where its start-up goes:
// "ole" initialises OLE first, "gdiplus" starts GDI+ and paints the blue through it.
#include <windows.h>

#include <cstring>

#include "bench/bench_window.h"
#include "platform/win32/base/gdiplus_include.h"

namespace {

bool g_gdiplus = false;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT && g_gdiplus) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    {
      Gdiplus::Graphics graphics(dc);
      Gdiplus::SolidBrush brush(Gdiplus::Color(255, GetRValue(bench::kBlue),
                                               GetGValue(bench::kBlue), GetBValue(bench::kBlue)));
      graphics.FillRectangle(&brush, 0, 0, bench::kWidth, bench::kHeight);
    }
    EndPaint(window, &paint);
    return 0;
  }
  return bench::DefaultWindowProc(window, message, wparam, lparam);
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
  const int rc = bench::RunWindow(instance, L"KvMinimalWindow", L"minimal", WindowProc,
                                  CreateSolidBrush(bench::kBlue));
  if (g_gdiplus) {
    Gdiplus::GdiplusShutdown(gdiplus_token);
  }
  if (ole) {
    OleUninitialize();
  }
  return rc;
}
