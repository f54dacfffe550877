/*
 * Each property call resolves window and unit again through Find, so no Unit pointer outlives the
 * call that fetched it. The remaining methods hand their arguments unchanged to free functions of
 * the same names in kv and return what those return. The class keeps no data of its own, and
 * TheWin32Runtime gives out its one shared object.
 */
#include "platform/win32/runtime/win32_runtime.h"

#include "platform/win32/controls/unit.h"
#include "platform/win32/base/file_ops.h"
#include "platform/win32/base/folder_browser.h"
#include "platform/win32/runtime/loaded_window.h"
#include "platform/win32/base/message_box.h"
#include "platform/win32/base/shell_ops.h"

namespace kv {
namespace {

// Either step can come up empty, the window or the unit in it; both give null, so callers need a
// single test.
Unit* Find(WindowId window, UnitId unit) {
  LoadedWindow* w = FindLoadedWindow(window);
  return w != nullptr ? w->FindUnit(unit) : nullptr;
}

}  // namespace

Win32Runtime& TheWin32Runtime() {
  // Built on the first call; later calls return the same object.
  static Win32Runtime runtime;
  return runtime;
}

std::int32_t Win32Runtime::ReadUnitInt(WindowId window, UnitId unit, int property) {
  Unit* u = Find(window, unit);
  return u != nullptr ? u->ReadInt(property) : 0;
}

Text Win32Runtime::ReadUnitText(WindowId window, UnitId unit, int property) {
  Unit* u = Find(window, unit);
  return u != nullptr ? u->ReadText(property) : Text::Null();
}

void Win32Runtime::WriteUnitInt(WindowId window, UnitId unit, int property, std::int32_t value) {
  if (Unit* u = Find(window, unit)) {
    u->WriteInt(property, value);
  }
}

void Win32Runtime::WriteUnitText(WindowId window, UnitId unit, int property, const char* value) {
  if (Unit* u = Find(window, unit)) {
    u->WriteText(property, value);
  }
}

int Win32Runtime::ShowMessageBox(const char* content, int flags, const char* caption) {
  // The kv:: is needed here and in the forwarders below: inside the class the bare name finds the
  // member itself, which would call itself without end.
  return kv::ShowMessageBox(content, flags, caption);
}

bool Win32Runtime::FileExists(const char* path) { return kv::FileExists(path); }

bool Win32Runtime::MakeDirectory(const char* path) { return kv::MakeDirectory(path); }

bool Win32Runtime::WriteBytesToFile(const char* path, std::span<const std::uint8_t> block) {
  return kv::WriteBytesToFile(path, block);
}

void Win32Runtime::SleepMs(int ms) { kv::SleepMs(ms); }

Text Win32Runtime::GetSpecialFolder(int code) { return kv::GetSpecialFolder(code); }

bool Win32Runtime::CreateShortcut(const char* link,
                                  const char* target,
                                  const char* description,
                                  const char* arguments,
                                  const char* working_dir) {
  return kv::CreateShortcut(link, target, description, arguments, working_dir);
}

Text Win32Runtime::BrowseForFolder(const char* prompt, bool include_files) {
  return kv::BrowseForFolder(prompt, include_files);
}

}  // namespace kv
