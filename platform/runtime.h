// The runtime interface that the installer's routines call. Handlers reach units only as
// (window id, unit id, property number) and the system only through these operations, so
// the same handler code runs on the Win32 runtime and on a recording runtime in tests.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/text.h"

namespace kv {

using WindowId = std::uint32_t;
using UnitId = std::uint32_t;
// A routine of the program: no arguments, no result.
using Routine = void (*)();

// Message box results: OK 0, Cancel 1, Abort 2, Retry 3, Ignore 4, Yes 5, No 6.
enum MessageBoxResult : int { kMbOk = 0, kMbCancel, kMbAbort, kMbRetry, kMbIgnore, kMbYes, kMbNo };

// Special folder codes of GetSpecialFolder.
inline constexpr int kSpecialFolderDesktop = 3;

class Runtime {
 public:
  virtual ~Runtime() = default;

  // Unit properties. An integer or logical read; a logical property reads 1 exactly when
  // the unit's value is 1, else 0.
  virtual std::int32_t ReadUnitInt(WindowId window, UnitId unit, int property) = 0;
  // A text read: a new owned text, null for an empty one.
  virtual Text ReadUnitText(WindowId window, UnitId unit, int property) = 0;
  // Writes take effect at once, are drawn before they return and raise no event.
  virtual void WriteUnitInt(WindowId window, UnitId unit, int property, std::int32_t value) = 0;
  virtual void WriteUnitText(WindowId window, UnitId unit, int property, const char* value) = 0;

  // Task-modal box without an owner; caption null: the default caption "信息：".
  virtual int ShowMessageBox(const char* content, int flags, const char* caption) = 0;

  // A directory search for the path finds an entry: file or folder alike.
  virtual bool FileExists(const char* path) = 0;
  // One level: the folder named, no missing parent.
  virtual bool MakeDirectory(const char* path) = 0;
  // Puts the content of the PayloadBlock `block` (marker word, length word n, n content
  // bytes) into the file, in one write, replacing what was there; true only when the file
  // then holds exactly those bytes. False on any failure (an empty name included), and
  // for a block whose length word runs past `block`; a length of 0 or less writes nothing.
  virtual bool WriteBytesToFile(const char* path, std::span<const std::uint8_t> block) = 0;
  // Milliseconds; a negative value counts as 0.
  virtual void SleepMs(int ms) = 0;

  // The folder's path ending in a backslash, or the empty text.
  virtual Text GetSpecialFolder(int code) = 0;
  // A shell link to `target`, saved under `link` + ".lnk" when `link` holds no ".",
  // else under `link` itself; show command 5. Description, arguments and working
  // directory may be null (omitted).
  virtual bool CreateShortcut(const char* link,
                              const char* target,
                              const char* description,
                              const char* arguments,
                              const char* working_dir) = 0;
  // The system folder browser; the chosen folder's path, or null on cancel / no path.
  virtual Text BrowseForFolder(const char* prompt, bool include_files) = 0;
};

// The runtime that the program's routines use; set once by start-up (or by a test).
Runtime& CurrentRuntime();
void SetCurrentRuntime(Runtime* runtime);

}  // namespace kv
