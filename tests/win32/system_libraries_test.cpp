// LoadSystemLibrary maps a DLL of the system folder by its full path; a name that is not
// there, or whose path would not fit the 260-character buffer, gives null.
#include "platform/win32/base/system_libraries.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

std::wstring ModulePath(HMODULE module) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(module, path, MAX_PATH);
  return path;
}

std::wstring Lower(std::wstring s) {
  for (wchar_t& c : s) {
    c = static_cast<wchar_t>(towlower(c));
  }
  return s;
}

TEST(SystemLibraries, LoadsOnlyFromTheSystemFolder) {
  wchar_t system[MAX_PATH] = {};
  ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
  const std::wstring too_long = std::wstring(300, L'a') + L".dll";
  // The longest name whose path still fits: system folder, backslash, name, terminator.
  const std::wstring just_fits(MAX_PATH - wcslen(system) - 2, L'b');
  const struct {
    const wchar_t* what;
    std::wstring name;
    bool loads;
  } cases[] = {
      {L"system DLL", L"propsys.dll", true},
      {L"empty name", L"", false},
      {L"not in the system folder", L"kv_no_such_library.dll", false},
      {L"path longer than the buffer", too_long, false},
      {L"path exactly as long as the buffer allows", just_fits, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.what, c.what + wcslen(c.what)));
    HMODULE module = LoadSystemLibrary(c.name.c_str());
    EXPECT_EQ(module != nullptr, c.loads);
    if (module != nullptr) {
      EXPECT_EQ(Lower(ModulePath(module)), Lower(std::wstring(system) + L"\\" + c.name));
      FreeLibrary(module);
    }
  }
}

}  // namespace
}  // namespace kv
