#include "platform/win32/controls/graphics_session.h"

#include "platform/win32/controls/font_cache.h"
#include "platform/win32/controls/picture_cache.h"
#include "platform/win32/controls/skin.h"
#include "platform/win32/base/gdiplus_include.h"
#include "platform/win32/base/system_libraries.h"

namespace kv {
namespace {
ULONG_PTR g_token = 0;
bool g_started = false;
}  // namespace

bool EnsureGraphics() {
  // GDI+ is delay-loaded: it is mapped here, from the system folder, before its first call.
  if (!g_started && LoadSystemLibrary(L"gdiplus.dll") != nullptr) {
    Gdiplus::GdiplusStartupInput input;
    g_started = Gdiplus::GdiplusStartup(&g_token, &input, nullptr) == Gdiplus::Ok;
  }
  return g_started;
}

void ShutdownGraphics() {
  if (!g_started) {
    return;
  }
  ClearRenderedLooks();
  ThePictureCache().Clear();
  TheFontCache().Clear();
  Gdiplus::GdiplusShutdown(g_token);
  g_started = false;
}

}  // namespace kv
