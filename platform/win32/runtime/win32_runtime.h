// The Runtime on Win32: unit properties of the loaded windows by (window, unit, property
// number), and the file, message-box, shell and folder-browser operations, which are
// forwarded to their free functions. A unit or window that is not there reads as 0 or
// the null text and ignores writes.
#pragma once

#include "platform/runtime.h"

namespace kv {

class Win32Runtime final : public Runtime {
 public:
  std::int32_t ReadUnitInt(WindowId window, UnitId unit, int property) override;
  Text ReadUnitText(WindowId window, UnitId unit, int property) override;
  void WriteUnitInt(WindowId window, UnitId unit, int property, std::int32_t value) override;
  void WriteUnitText(WindowId window, UnitId unit, int property, const char* value) override;
  int ShowMessageBox(const char* content, int flags, const char* caption) override;
  bool FileExists(const char* path) override;
  bool MakeDirectory(const char* path) override;
  bool WriteBytesToFile(const char* path, std::span<const std::uint8_t> block) override;
  void SleepMs(int ms) override;
  Text GetSpecialFolder(int code) override;
  bool CreateShortcut(const char* link,
                      const char* target,
                      const char* description,
                      const char* arguments,
                      const char* working_dir) override;
  Text BrowseForFolder(const char* prompt, bool include_files) override;
};

Win32Runtime& TheWin32Runtime();

}  // namespace kv
