#include "platform/win32/controls/graphics_session.h"

#include "platform/win32/controls/font_cache.h"
#include "platform/win32/controls/picture_cache.h"
#include "platform/win32/controls/skin.h"
#include "platform/win32/gdiplus_include.h"

namespace kv {
namespace {
ULONG_PTR g_token = 0;
bool g_started = false;
}  // namespace

bool EnsureGraphics() {
  if (!g_started) {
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
