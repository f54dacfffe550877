// floor_install: the install benchmark's floor. It carries the same program data as
// setup.exe (program header, template, constants segment with the five carried files, all
// in .rdata mapped from the file), opens a window of the setup window's size, and on the
// first click makes the Win32 calls of the install and nothing else: the directory and its
// configuration folder, the five carried files written with one WriteFile each straight
// from the mapped image, the desktop shortcut through IShellLinkW and IPersistFile, and the
// task-modal message box with the success or failure text. No unit is drawn, no bar moves,
// no fixed wait. Its click-to-box time is what Wine itself costs for these calls.
//   floor_install [directory]      (code page 936 bytes; default C:\VoVIP)
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "constants_offsets.h"
#include "platform/program_header.h"
#include "platform/win32/base/message_box.h"

extern "C" const kv::ProgramHeader kv_program_header;

namespace {

constexpr int kWidth = 694;
constexpr int kHeight = 410;

std::string g_directory = "C:\\VoVIP";
bool g_done = false;

const std::uint8_t* Constant(std::uint32_t offset) {
  return kv::ConstantsSegment(kv_program_header).data() + offset;
}
const char* Text(std::uint32_t offset) { return reinterpret_cast<const char*>(Constant(offset)); }

bool Exists(const std::string& path) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return false;
  }
  FindClose(search);
  return true;
}

// One CreateFile and one WriteFile of the block's content, as the install writes it.
bool WriteBlock(const std::string& path, std::uint32_t block_offset) {
  const std::uint8_t* block = Constant(block_offset);
  std::uint32_t length;
  std::memcpy(&length, block + 4, sizeof(length));
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  DWORD written = 0;
  const bool ok = WriteFile(file, block + 8, length, &written, nullptr) && written == length;
  CloseHandle(file);
  return ok;
}

std::wstring Wide(const std::string& ansi) {
  wchar_t buf[MAX_PATH] = {};
  MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, buf, MAX_PATH);
  buf[MAX_PATH - 1] = 0;
  return buf;
}

bool MakeShortcut(const std::string& target) {
  char desktop[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathA(nullptr, desktop, CSIDL_DESKTOPDIRECTORY, FALSE)) {
    return false;
  }
  std::string link = desktop;
  if (link.empty() || link.back() != '\\') {
    link += '\\';
  }
  link += Text(kv::constants::kShortcutName);
  link += ".lnk";
  IShellLinkW* shell_link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&shell_link)))) {
    return false;
  }
  bool ok = SUCCEEDED(shell_link->SetPath(Wide(target).c_str())) &&
            SUCCEEDED(shell_link->SetShowCmd(SW_SHOW));
  IPersistFile* file = nullptr;
  if (ok && SUCCEEDED(shell_link->QueryInterface(IID_IPersistFile,
                                                 reinterpret_cast<void**>(&file)))) {
    ok = SUCCEEDED(file->Save(Wide(link).c_str(), TRUE));
    file->Release();
  }
  shell_link->Release();
  return ok;
}

void Install() {
  namespace c = kv::constants;
  const std::string& dir = g_directory;
  if (!Exists(dir)) {
    CreateDirectoryA(dir.c_str(), nullptr);
  }
  const std::string config = dir + Text(c::kConfigFolder);
  bool ok = Exists(config) || CreateDirectoryA(config.c_str(), nullptr);
  static const struct {
    std::uint32_t path, block;
  } files[] = {{c::kBrindlePath, c::kBrindleBlock},
               {c::kVoVipDllPath, c::kVoVipDllBlock},
               {c::kGlintPath, c::kGlintBlock},
               {c::kKelvoraExePath, c::kKelvoraExeBlock},
               {c::kConfigIniPath, c::kConfigIniBlock}};
  for (const auto& f : files) {
    ok = WriteBlock(dir + Text(f.path), f.block) && ok;
  }
  if (ok) {
    MakeShortcut(dir + Text(c::kKelvoraExePath));
  }
  MessageBoxA(nullptr, Text(ok ? c::kSuccessMessage : c::kFailureMessage),
              kv::kDefaultMessageBoxCaption, MB_OK | MB_TASKMODAL);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONUP && !g_done) {
    g_done = true;
    Install();
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int) {
  if (command_line != nullptr && command_line[0] != '\0') {
    g_directory = command_line;
  }
  // setup.exe initialises OLE at start, not in the install: so does its floor.
  OleInitialize(nullptr);
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.hbrBackground = CreateSolidBrush(RGB(0, 136, 255));
  window_class.lpszClassName = L"KvFloorInstall";
  if (RegisterClassW(&window_class) == 0) {
    return 1;
  }
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  HWND window = CreateWindowExW(0, L"KvFloorInstall", L"floor_install", WS_POPUP | WS_SYSMENU,
                                x, y, kWidth, kHeight, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) {
    return 1;
  }
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  OleUninitialize();
  return 0;
}
