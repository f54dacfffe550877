#include "platform/win32/file_ops.h"

#include <windows.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/win32/text_convert.h"

namespace kv {
namespace {

// Closes a kernel handle on scope exit.
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE h) : h_(h) {}
  ~ScopedHandle() {
    if (valid()) {
      CloseHandle(h_);
    }
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  bool valid() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }

 private:
  HANDLE h_;
};

std::int32_t BlockLength(const std::uint8_t* block) {
  std::int32_t length;
  std::memcpy(&length, block + 4, sizeof(length));
  return length;
}

// `path` (code page 936) as the wide path the system takes; nothing for a null path, for
// bytes that code page 936 does not define, which name no file, and for a path of more
// than 259 characters: the ANSI functions' limit (their 260-character buffer with its
// zero), which Windows keeps for the wide functions too but Wine does not.
std::optional<std::wstring> WidePath(const char* path) {
  if (path == nullptr) {
    return std::nullopt;
  }
  std::optional<std::wstring> wide = WideFromCp936(path);
  if (wide && wide->size() + 1 > MAX_PATH) {
    return std::nullopt;
  }
  return wide;
}

}  // namespace

bool FileExists(const char* path) {
  const std::optional<std::wstring> wide = WidePath(path);
  if (!wide) {
    return false;
  }
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(wide->c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return false;
  }
  FindClose(search);
  return true;
}

bool MakeDirectory(const char* path) {
  const std::optional<std::wstring> wide = WidePath(path);
  if (!wide) {
    return false;
  }
  return CreateDirectoryW(wide->c_str(), nullptr) != 0;
}

bool WriteBytesToFile(const char* path, const std::uint8_t* block) {
  if (path == nullptr || path[0] == '\0' || block == nullptr) {
    return false;
  }
  const std::optional<std::wstring> wide = WidePath(path);
  if (!wide) {
    return false;
  }
  // Windows refuses to open a read-only file for writing; Wine running as root does not,
  // so the attribute is checked here for the same outcome everywhere.
  const DWORD attributes = GetFileAttributesW(wide->c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return false;
  }
  ScopedHandle file(CreateFileW(wide->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    return false;
  }
  const std::int32_t length = BlockLength(block);
  if (length <= 0) {
    return true;
  }
  DWORD written = 0;
  if (!WriteFile(file.get(), block + 8, static_cast<DWORD>(length), &written, nullptr)) {
    return false;
  }
  return written == static_cast<DWORD>(length);
}

void SleepMs(int ms) { Sleep(ms < 0 ? 0 : static_cast<DWORD>(ms)); }

}  // namespace kv
