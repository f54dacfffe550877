#include "platform/win32/runtime/support_libraries.h"

#include <cstring>
#include <vector>

#include "platform/win32/controls/graphics_session.h"
#include "platform/win32/runtime/program_image.h"
#include "platform/win32/runtime/runtime_state.h"

namespace kv {
namespace {

std::vector<const SupportLibrary*> g_attached;

}  // namespace

std::int32_t RuntimeNotify(std::int32_t /*message*/, std::int32_t /*arg1*/, std::int32_t /*arg2*/) {
  return 0;  // the libraries ask nothing of the runtime in this program
}

void AttachSupportLibraries(const ProgramHeader& header) {
  for (const SupportLibrary& library : SupportLibraries(header)) {
    SetSupportNotifyRoutine(library, &RuntimeNotify);
    g_attached.push_back(&library);
  }
  // The control pack draws with the runtime's GDI+ session.
  UseGraphicsSession(&TheRuntimeState().graphics);
}

void DetachSupportLibraries() {
  for (const SupportLibrary* library : g_attached) {
    // The notification slot is the link to the runtime; the end cuts it.
    SetSupportNotifyRoutine(*library, nullptr);
  }
  g_attached.clear();
  // The control pack's own end: its pictures and fonts go before GDI+ does.
  ShutdownGraphics();
  UseGraphicsSession(nullptr);
}

}  // namespace kv
