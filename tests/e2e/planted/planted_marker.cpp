// A stand-in for a DLL planted beside setup.exe. Copied under any DLL's name, it leaves a
// file of that name in the folder that KV_PLANTED_MARKERS names when a process loads it,
// and otherwise does nothing. It links against kernel32 alone and has no C run time, so
// it loads under any name (msvcrt.dll as well).
#include <windows.h>

extern "C" BOOL WINAPI PlantedMarkerMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) {
    return TRUE;
  }
  wchar_t folder[MAX_PATH];
  const DWORD n = GetEnvironmentVariableW(L"KV_PLANTED_MARKERS", folder, MAX_PATH);
  wchar_t module[MAX_PATH];
  const DWORD m = GetModuleFileNameW(self, module, MAX_PATH);
  if (n == 0 || n >= MAX_PATH || m == 0 || m >= MAX_PATH) {
    return TRUE;
  }
  const wchar_t* name = module;
  for (const wchar_t* p = module; *p != 0; ++p) {
    if (*p == L'\\' || *p == L'/') {
      name = p + 1;
    }
  }
  // folder + '\' + name, cut to the buffer: the marker only has to exist.
  wchar_t path[2 * MAX_PATH];
  DWORD i = 0;
  for (DWORD k = 0; k < n; ++k) {
    path[i++] = folder[k];
  }
  path[i++] = L'\\';
  for (const wchar_t* p = name; *p != 0 && i < 2 * MAX_PATH - 1; ++p) {
    path[i++] = *p;
  }
  path[i] = 0;
  HANDLE file =
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
  }
  return TRUE;
}
