#include "platform/win32/controls/graphics_session.h"

#include "platform/win32/base/gdiplus_include.h"
#include "platform/win32/base/system_libraries.h"
#include "platform/win32/controls/font_cache.h"
#include "platform/win32/controls/picture_cache.h"
#include "platform/win32/controls/skin.h"

namespace kv {
namespace {
GraphicsSession* g_session = nullptr;
}  // namespace

bool GraphicsSession::Start() {
  // The DLL is mapped here, by its full system path, before its first call.
  if (!started_ && LoadSystemLibrary(L"gdiplus.dll") != nullptr) {
    Gdiplus::GdiplusStartupInput input;
    started_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
  }
  return started_;
}

void GraphicsSession::End() {
  if (started_) {
    Gdiplus::GdiplusShutdown(token_);
    started_ = false;
  }
}

void UseGraphicsSession(GraphicsSession* session) { g_session = session; }

bool EnsureGraphics() { return g_session != nullptr && g_session->Start(); }

void ShutdownGraphics() {
  if (g_session == nullptr || !g_session->started()) {
    return;
  }
  ClearRenderedLooks();
  ThePictureCache().Clear();
  TheFontCache().Clear();
  g_session->End();
}

}  // namespace kv
