#include "platform/win32/base/system_libraries.h"

#include <delayimp.h>

#include <cwchar>

namespace kv {
namespace {

// Loaded later by name by the system's own code in ways the restricted search does not
// cover: the imaging component behind GDI+'s picture codecs takes the property system from
// beside the program even with the search restricted (measured under Wine).
const wchar_t* const kPulledInByName[] = {
    L"propsys.dll",
};

bool g_search_restricted = false;

// Delay-loaded DLLs come by full system path, never by a search.
FARPROC WINAPI DelayLoadHook(unsigned notice, PDelayLoadInfo info) {
  if (notice != dliNotePreLoadLibrary || info == nullptr || info->szDll == nullptr) {
    return nullptr;
  }
  wchar_t name[MAX_PATH];
  std::size_t i = 0;
  for (; info->szDll[i] != 0; ++i) {
    if (i + 1 >= MAX_PATH) {
      return nullptr;
    }
    name[i] = static_cast<unsigned char>(info->szDll[i]);  // DLL names are ASCII
  }
  name[i] = 0;
  return reinterpret_cast<FARPROC>(LoadSystemLibrary(name));
}

}  // namespace

bool RestrictDllSearch() {
  __pfnDliNotifyHook2 = &DelayLoadHook;
  // The older safe form, everywhere: the current folder leaves the search.
  SetDllDirectoryW(L"");
  // Looked up, not imported: a system without it must still start the program.
  using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  auto set_default = kernel == nullptr
                         ? nullptr
                         : reinterpret_cast<SetDefaultDllDirectoriesFn>(reinterpret_cast<void*>(
                               GetProcAddress(kernel, "SetDefaultDllDirectories")));
  g_search_restricted =
      set_default != nullptr && set_default(LOAD_LIBRARY_SEARCH_SYSTEM32) != FALSE;
  return g_search_restricted;
}

HMODULE LoadSystemLibrary(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  const UINT n = GetSystemDirectoryW(path, MAX_PATH);
  const std::size_t length = std::wcslen(name);
  if (n == 0 || n >= MAX_PATH || length == 0 || n + 1 + length >= MAX_PATH) {
    return nullptr;
  }
  path[n] = L'\\';
  std::wmemcpy(path + n + 1, name, length + 1);
  // With the search restricted, the DLL's own imports come from the system folder too.
  // Without it, the altered search looks for them in the DLL's folder (the system folder)
  // before the program's.
  return LoadLibraryExW(path, nullptr, g_search_restricted ? 0 : LOAD_WITH_ALTERED_SEARCH_PATH);
}

void PreloadSystemLibraries() {
  for (const wchar_t* name : kPulledInByName) {
    LoadSystemLibrary(name);
  }
}

}  // namespace kv
