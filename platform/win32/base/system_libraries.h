// Where the process takes its DLLs from. A setup program runs from a downloads folder, where
// any DLL may lie beside it, so every library it or the system components it calls load by
// name must come from the system folder:
//  - the image imports statically only DLLs that Windows always maps from its own folder
//    (its KnownDLLs); everything else is loaded here by full path or delay-loaded through
//    the hook that RestrictDllSearch installs;
//  - RestrictDllSearch, the process's first act, limits the search of every later load by
//    name to the system folder where the system offers that (SetDefaultDllDirectories) and
//    takes the current folder out of it in any case;
//  - PreloadSystemLibraries maps, by full path, the DLLs that system components load later
//    by bare name, so such a load finds the system's copy already in the process.
#pragma once

#include <windows.h>

namespace kv {

// Restricts the DLL search as described above and routes delay-loaded DLLs through
// LoadSystemLibrary. True when the search is limited to the system folder; false where the
// system lacks SetDefaultDllDirectories (then only the current folder is taken out).
bool RestrictDllSearch();

// Loads <system folder>\<name> by its full path; null when it is not there (or the path
// would not fit). `name` is a bare file name such as L"gdiplus.dll".
HMODULE LoadSystemLibrary(const wchar_t* name);

// Loads the DLLs in the table of libraries that system components pull in later by name.
// A missing one is skipped: the component that wants it fails as it would without it.
void PreloadSystemLibraries();

}  // namespace kv
