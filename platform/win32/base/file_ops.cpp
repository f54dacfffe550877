#include "platform/win32/base/file_ops.h"

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <optional>
#include <string>

#include "platform/win32/base/handles.h"
#include "platform/win32/base/text_convert.h"

namespace kv {
namespace {

constexpr std::size_t kBlockHeaderSize = 8;  // marker word, length word

// The content bytes of a well-formed block: empty for a length of 0 or less; nothing when
// the span is shorter than the two words or the length runs past it.
std::optional<std::span<const std::uint8_t>> BlockContent(std::span<const std::uint8_t> block) {
  if (block.size() < kBlockHeaderSize) {
    return std::nullopt;
  }
  std::int32_t length;
  std::memcpy(&length, block.data() + 4, sizeof(length));
  const std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
  if (n > block.size() - kBlockHeaderSize) {
    return std::nullopt;
  }
  return block.subspan(kBlockHeaderSize, n);
}

// The target may be replaced: it is absent, or a plain file on disk that no other handle
// holds open. Opening it with delete access and no sharing fails while any other handle
// is open (which is also what would make the replacing move fail), and opens a link
// itself rather than what it points at where the system has such links. A pipe or device
// under the name (a FIFO, "NUL") is refused without a byte being read or written, so
// nothing waits on it.
bool TargetReplaceable(const std::wstring& target) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    // Windows refuses to replace a read-only file; Wine running as root does not, so the
    // attribute is checked here for the same outcome everywhere.
    return false;
  }
  FileHandle file(CreateFileW(target.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file.valid()) {
    return GetLastError() == ERROR_FILE_NOT_FOUND;
  }
  return GetFileType(file.get()) == FILE_TYPE_DISK;
}

// Windows takes a path whose full form has MAX_PATH characters or more only in its long
// form ("\\?\"); Wine's wide functions take it as it is. Refused here, for the same
// outcome everywhere. The new file's path is never longer than the target's.
bool WithinMaxPath(const std::wstring& path) {
  wchar_t full[MAX_PATH];
  const DWORD n = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
  return n != 0 && n < MAX_PATH;
}

// Where a new file beside `target` goes: the target's folder, as written, ending in its
// separator (empty for a bare name in the current directory).
std::wstring FolderOf(const std::wstring& target) {
  const std::size_t cut = target.find_last_of(L"\\/:");
  return cut == std::wstring::npos ? std::wstring() : target.substr(0, cut + 1);
}

// Creates a new file in `folder` under a name of its own, open for writing with no
// sharing. Its name is 8 characters, shorter than any carried file's name, so the new
// file's path is never longer than the target's. The name is taken from a counter seeded
// by the process id; an existing file under it is never opened, the next name is tried.
FileHandle CreateFileBeside(const std::wstring& folder, std::wstring* path) {
  static DWORD counter = GetCurrentProcessId() * 2654435761u;
  for (int attempt = 0; attempt < 64; ++attempt) {
    wchar_t name[16];
    swprintf(name, 16, L"~kv%05lx", static_cast<unsigned long>(counter++ & 0xFFFFF));
    *path = folder + name;
    HANDLE file = CreateFileW(path->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      return FileHandle(file);
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
      break;
    }
  }
  path->clear();
  return FileHandle();
}

// Writes `content` in one WriteFile and flushes it to the disk.
bool WriteAllAndFlush(HANDLE file, std::span<const std::uint8_t> content) {
  if (!content.empty()) {
    DWORD written = 0;
    if (!WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) ||
        written != content.size()) {
      return false;
    }
  }
  return FlushFileBuffers(file) != 0;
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
  return FindHandle(FindFirstFileW(wide->c_str(), &found)).valid();
}

bool MakeDirectory(const char* path) {
  const std::optional<std::wstring> wide = WidePath(path);
  if (!wide) {
    return false;
  }
  return CreateDirectoryW(wide->c_str(), nullptr) != 0;
}

bool WriteBytesToFile(const char* path, std::span<const std::uint8_t> block) {
  if (path == nullptr || path[0] == '\0') {
    return false;
  }
  const std::optional<std::span<const std::uint8_t>> content = BlockContent(block);
  const std::optional<std::wstring> target = WidePath(path);
  if (!content || !target || !WithinMaxPath(*target) || !TargetReplaceable(*target)) {
    return false;
  }
  std::wstring fresh;
  {
    FileHandle file = CreateFileBeside(FolderOf(*target), &fresh);
    if (!file.valid()) {
      return false;
    }
    if (!WriteAllAndFlush(file.get(), *content)) {
      file.Reset();
      DeleteFileW(fresh.c_str());
      return false;
    }
  }
  if (!MoveFileExW(fresh.c_str(), target->c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileW(fresh.c_str());
    return false;
  }
  return true;
}

void SleepMs(int ms) { Sleep(ms < 0 ? 0 : static_cast<DWORD>(ms)); }

}  // namespace kv
