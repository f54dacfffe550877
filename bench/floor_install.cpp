// floor_install: the install benchmark's floor. It carries the same program data as
// setup.exe (program header, template, constants segment with the five carried files, all
// in .rdata mapped from the file), opens a window of the setup window's size, and on the
// first click makes the Win32 calls of the install and nothing else:
//  - every path (code page 936 bytes) converted to UTF-16 for the wide functions;
//  - the directory and its configuration folder: FindFirstFileW, else CreateDirectoryW;
//  - each carried file written as a new file beside its target and moved over it: the
//    target checked (GetFullPathNameW, GetFileAttributesW, a CreateFileW open with delete
//    access, GetFileType), CreateFileW CREATE_NEW, one WriteFile straight from the mapped
//    image, FlushFileBuffers, MoveFileExW MOVEFILE_REPLACE_EXISTING;
//  - the desktop shortcut: SHGetSpecialFolderPathW, IShellLinkW and IPersistFile;
//  - the queued key and mouse input dropped (PeekMessageW PM_REMOVE), then the task-modal
//    MessageBoxW with the success or failure text.
// No unit is drawn, no bar moves, no fixed wait. Its click-to-box time is what Wine itself
// costs for these calls. The code is its own, not the runtime's, so that the floor stays
// where Wine puts it whatever the runtime does.
//   floor_install [directory]      (code page 936 bytes; default C:\VoVIP)
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>

#include "bench/bench_window.h"
#include "constants_offsets.h"
#include "platform/program_header.h"
#include "platform/win32/base/message_box.h"
#include "platform/win32/base/text_convert.h"

extern "C" const kv::ProgramHeader kv_program_header;

namespace {

std::string g_directory = "C:\\VoVIP";
bool g_done = false;

const std::uint8_t* Constant(std::uint32_t offset) {
  return kv::ConstantsSegment(kv_program_header).data() + offset;
}
const char* Text(std::uint32_t offset) { return reinterpret_cast<const char*>(Constant(offset)); }

// Code page 936 bytes as UTF-16, refusing bytes the code page does not define; empty then.
std::wstring Wide(const std::string& text, DWORD flags = MB_ERR_INVALID_CHARS) {
  wchar_t buf[MAX_PATH] = {};
  if (MultiByteToWideChar(kv::kTextCodePage, flags, text.c_str(), -1, buf, MAX_PATH) == 0) {
    return std::wstring();
  }
  return buf;
}

bool Exists(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return false;
  }
  FindClose(search);
  return true;
}

// The target is absent, or a plain disk file that nothing else holds open.
bool Replaceable(const std::wstring& target) {
  wchar_t full[MAX_PATH];
  const DWORD n = GetFullPathNameW(target.c_str(), MAX_PATH, full, nullptr);
  if (n == 0 || n >= MAX_PATH) {
    return false;
  }
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return false;
  }
  HANDLE file = CreateFileW(target.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr,
                            OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return GetLastError() == ERROR_FILE_NOT_FOUND;
  }
  const bool disk = GetFileType(file) == FILE_TYPE_DISK;
  CloseHandle(file);
  return disk;
}

// The block's content written to a new file beside `target` in one WriteFile straight from
// the image, flushed, then moved over the target, as the install writes it.
bool WriteBlock(const std::wstring& target, std::uint32_t block_offset) {
  const std::uint8_t* block = Constant(block_offset);
  std::uint32_t length;
  std::memcpy(&length, block + 4, sizeof(length));
  if (target.empty() || !Replaceable(target)) {
    return false;
  }
  // A name of its own in the target's folder; a name already taken is passed over.
  static DWORD counter = GetCurrentProcessId() * 2654435761u;
  const std::wstring folder = target.substr(0, target.find_last_of(L"\\/") + 1);
  std::wstring fresh;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 64 && file == INVALID_HANDLE_VALUE; ++attempt) {
    wchar_t name[16];
    std::swprintf(name, 16, L"~kv%05lx", static_cast<unsigned long>(counter++ & 0xFFFFF));
    fresh = folder + name;
    file = CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
    const DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    if (error != ERROR_SUCCESS && error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
      return false;
    }
  }
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  DWORD written = 0;
  const bool ok = WriteFile(file, block + 8, length, &written, nullptr) && written == length &&
                  FlushFileBuffers(file);
  CloseHandle(file);
  if (ok && MoveFileExW(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return true;
  }
  DeleteFileW(fresh.c_str());
  return false;
}

bool MakeShortcut(const std::wstring& target) {
  wchar_t desktop[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathW(nullptr, desktop, CSIDL_DESKTOPDIRECTORY, FALSE)) {
    return false;
  }
  std::wstring link = desktop;
  if (link.empty() || link.back() != L'\\') {
    link += L'\\';
  }
  link += Wide(Text(kv::constants::kShortcutName)) + L".lnk";
  IShellLinkW* shell_link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&shell_link)))) {
    return false;
  }
  bool ok =
      SUCCEEDED(shell_link->SetPath(target.c_str())) && SUCCEEDED(shell_link->SetShowCmd(SW_SHOW));
  IPersistFile* file = nullptr;
  if (ok &&
      SUCCEEDED(shell_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    ok = SUCCEEDED(file->Save(link.c_str(), TRUE));
    file->Release();
  }
  shell_link->Release();
  return ok;
}

void ShowOutcome(const char* text) {
  static const UINT ranges[][2] = {{WM_KEYFIRST, WM_KEYLAST},
                                   {WM_MOUSEFIRST, WM_MOUSELAST},
                                   {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}};
  for (const auto& range : ranges) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, range[0], range[1], PM_REMOVE)) {
    }
  }
  MessageBoxW(nullptr, Wide(text, 0).c_str(), Wide(kv::kDefaultMessageBoxCaption, 0).c_str(),
              MB_OK | MB_TASKMODAL);
}

void Install() {
  namespace c = kv::constants;
  const std::string& dir = g_directory;
  if (!Exists(Wide(dir))) {
    CreateDirectoryW(Wide(dir).c_str(), nullptr);
  }
  const std::wstring config = Wide(dir + Text(c::kConfigFolder));
  bool ok = Exists(config) || CreateDirectoryW(config.c_str(), nullptr);
  static const struct {
    std::uint32_t path, block;
  } files[] = {{c::kBrindlePath, c::kBrindleBlock},
               {c::kVoVipDllPath, c::kVoVipDllBlock},
               {c::kGlintPath, c::kGlintBlock},
               {c::kKelvoraExePath, c::kKelvoraExeBlock},
               {c::kConfigIniPath, c::kConfigIniBlock}};
  for (const auto& f : files) {
    ok = WriteBlock(Wide(dir + Text(f.path)), f.block) && ok;
  }
  if (ok) {
    MakeShortcut(Wide(dir + Text(c::kKelvoraExePath)));
  }
  ShowOutcome(Text(ok ? c::kSuccessMessage : c::kFailureMessage));
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONUP && !g_done) {
    g_done = true;
    Install();
    return 0;
  }
  return bench::DefaultWindowProc(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int) {
  if (command_line != nullptr && command_line[0] != '\0') {
    g_directory = command_line;
  }
  // setup.exe initialises OLE at start, not in the install: so does its floor.
  OleInitialize(nullptr);
  const int rc = bench::RunWindow(instance, L"KvFloorInstall", L"floor_install", WindowProc,
                                  CreateSolidBrush(bench::kBlue));
  OleUninitialize();
  return rc;
}
