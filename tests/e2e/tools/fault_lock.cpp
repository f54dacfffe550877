// fault_lock: holds a file open for reading and writing with no sharing, as another program
// that has a target file in use, so that nobody else can open it.
//   fault_lock <path> <ready file> <seconds>
// writes "locked" into <ready file> (a Windows path) once the file is held, then waits.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc != 4) {
    std::fprintf(stderr, "usage: fault_lock <path> <ready file> <seconds>\n");
    return 2;
  }
  HANDLE file = CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "fault_lock: cannot open the file (%lu)\n", GetLastError());
    return 1;
  }
  HANDLE ready = CreateFileW(argv[2], GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(ready, "locked\n", 7, &written, nullptr);
  CloseHandle(ready);
  Sleep(static_cast<DWORD>(_wtoi(argv[3])) * 1000);
  CloseHandle(file);
  return 0;
}
