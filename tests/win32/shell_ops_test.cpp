// Special folders, shell links, the message box's result mapping and the folder browser
// under Wine.
#include <windows.h>
#include <objbase.h>
#include <ole2.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "platform/win32/base/folder_browser.h"
#include "platform/win32/base/message_box.h"
#include "platform/win32/base/shell_ops.h"

namespace kv {
namespace {

TEST(EndsWithBackslashTest, LooksAtTheLastCharacterNotTheLastByte) {
  static const struct {
    const char* path;
    bool ends;
  } cases[] = {
      {"C:\\", true},
      {"C:\\Users\\x\\Desktop", false},
      {"\\", true},
      {"", false},
      // 0x81 0x5C is one double-byte character whose trail byte is the backslash byte.
      {"C:\\\x81\x5C", false},
      {"C:\\\x81\x5C\\", true},
      {"C:\\\xD7\xC0\xC3\xE6", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(EndsWithBackslash(c.path), c.ends);
  }
}

TEST(GetSpecialFolderTest, DesktopEndsInOneBackslash) {
  const Text desktop = GetSpecialFolder(3);
  ASSERT_FALSE(desktop.empty());
  const std::string path(desktop.view());
  ASSERT_TRUE(EndsWithBackslash(path)) << path;
  EXPECT_NE(path.substr(path.size() - 2), "\\\\") << path;
  char expected[MAX_PATH] = {};
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, expected, CSIDL_DESKTOPDIRECTORY, FALSE));
  EXPECT_EQ(path.substr(0, std::strlen(expected)), expected);

  EXPECT_TRUE(GetSpecialFolder(0).empty());
  EXPECT_TRUE(GetSpecialFolder(16).empty());
}

TEST(ShortcutFileNameTest, AddsLnkOnlyWithoutAnyDotAndBoundsTo260Bytes) {
  static const struct {
    std::string link;
    bool fits;
    std::string file;
  } cases[] = {
      {"C:\\Desktop\\Kelvora", true, "C:\\Desktop\\Kelvora.lnk"},
      {"C:\\Users\\a.b\\Desktop\\Kelvora", true, "C:\\Users\\a.b\\Desktop\\Kelvora"},
      {"Kelvora.lnk", true, "Kelvora.lnk"},
      {"Kelvora", true, "Kelvora.lnk"},
      {std::string(255, 'k'), true, std::string(255, 'k') + ".lnk"},
      {std::string(256, 'k'), false, ""},
      {"." + std::string(258, 'k'), true, "." + std::string(258, 'k')},
      {"." + std::string(259, 'k'), false, ""},
      {std::string(5000, 'k'), false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link.size() > 40 ? std::to_string(c.link.size()) + " bytes" : c.link);
    std::string file = "untouched";
    EXPECT_EQ(ShortcutFileName(c.link.c_str(), &file), c.fits);
    EXPECT_EQ(file, c.fits ? c.file : "untouched");
  }
  std::string file;
  EXPECT_FALSE(ShortcutFileName(nullptr, &file));
}

class ShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    char temp[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
    dir_ = std::string(temp) + "kv_links_" + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryA(dir_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    target_ = dir_ + "\\Kelvora.exe";
    HANDLE f = CreateFileA(target_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    CloseHandle(f);
  }
  void TearDown() override {
    WIN32_FIND_DATAW found;
    const std::wstring wdir = Wide(dir_);
    HANDLE search = FindFirstFileW((wdir + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        DeleteFileW((wdir + L"\\" + found.cFileName).c_str());
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    RemoveDirectoryW(wdir.c_str());
    OleUninitialize();
  }

  static std::wstring Wide(const std::string& ansi) {
    wchar_t buffer[1024];
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, buffer, 1024);
    return n > 0 ? std::wstring(buffer) : std::wstring();
  }
  static bool ExistsW(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  struct LinkFields {
    std::string path, description, arguments, working_dir;
    int show = 0;  // as stored: Wine's loader reports every show command but 3 and 7 as 1
  };
  // Loads a saved link back through IShellLinkA.
  static bool Load(const std::wstring& file, LinkFields* out) {
    IShellLinkA* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link)))) {
      return false;
    }
    IPersistFile* persist = nullptr;
    bool ok =
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
        SUCCEEDED(persist->Load(file.c_str(), STGM_READ));
    char buffer[MAX_PATH] = {};
    if (ok) {
      ok = SUCCEEDED(link->GetPath(buffer, MAX_PATH, nullptr, SLGP_RAWPATH));
      out->path = buffer;
      buffer[0] = '\0';
      link->GetDescription(buffer, MAX_PATH);
      out->description = buffer;
      buffer[0] = '\0';
      link->GetArguments(buffer, MAX_PATH);
      out->arguments = buffer;
      buffer[0] = '\0';
      link->GetWorkingDirectory(buffer, MAX_PATH);
      out->working_dir = buffer;
    }
    if (persist != nullptr) {
      persist->Release();
    }
    link->Release();
    // The show command word of the link header, at byte 0x3C.
    HANDLE f = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD read = 0;
    ok = ok && f != INVALID_HANDLE_VALUE && SetFilePointer(f, 0x3C, nullptr, FILE_BEGIN) == 0x3C &&
         ReadFile(f, &out->show, 4, &read, nullptr) && read == 4;
    if (f != INVALID_HANDLE_VALUE) {
      CloseHandle(f);
    }
    return ok;
  }

  std::string dir_;
  std::string target_;
};

TEST_F(ShortcutTest, SavesLinkWithLnkAddedAndReadsBackItsTarget) {
  const std::string link = dir_ + "\\Kelvora";
  ASSERT_TRUE(CreateShortcut(link.c_str(), target_.c_str(), nullptr, nullptr, nullptr));
  EXPECT_FALSE(ExistsW(Wide(link)));
  LinkFields fields;
  ASSERT_TRUE(Load(Wide(link + ".lnk"), &fields));
  EXPECT_STRCASEEQ(fields.path.c_str(), target_.c_str());
  EXPECT_EQ(fields.show, SW_SHOW);
  EXPECT_EQ(fields.description, "");
  EXPECT_EQ(fields.arguments, "");
}

TEST_F(ShortcutTest, OptionalFieldsAreSetWhenGiven) {
  const std::string link = dir_ + "\\Full";
  ASSERT_TRUE(CreateShortcut(link.c_str(), target_.c_str(), "desc", "-x 1", dir_.c_str()));
  LinkFields fields;
  ASSERT_TRUE(Load(Wide(link + ".lnk"), &fields));
  EXPECT_EQ(fields.description, "desc");
  EXPECT_EQ(fields.arguments, "-x 1");
  EXPECT_STRCASEEQ(fields.working_dir.c_str(), dir_.c_str());
}

TEST_F(ShortcutTest, LinkPathWithADotIsSavedUnchanged) {
  const std::string link = dir_ + "\\Kelvora.v2";
  ASSERT_TRUE(CreateShortcut(link.c_str(), target_.c_str(), nullptr, nullptr, nullptr));
  EXPECT_FALSE(ExistsW(Wide(link + ".lnk")));
  LinkFields fields;
  ASSERT_TRUE(Load(Wide(link), &fields));
  EXPECT_STRCASEEQ(fields.path.c_str(), target_.c_str());
}

TEST_F(ShortcutTest, ChineseLinkNameIsConvertedFromCodePage936) {
  // Wine maps file names through the host's locale; without a zh_CN locale it cannot hold
  // any CJK name at all.
  const std::wstring probe = Wide(dir_) + L"\\\x6D4B.tmp";
  HANDLE f = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) {
    GTEST_SKIP() << "this file system takes no CJK file names";
  }
  CloseHandle(f);
  DeleteFileW(probe.c_str());
  const std::string link = dir_ + "\\\xBF\xEC\xBD\xDD";  // "快捷"
  ASSERT_TRUE(CreateShortcut(link.c_str(), target_.c_str(), nullptr, nullptr, nullptr));
  EXPECT_TRUE(ExistsW(Wide(dir_) + L"\\\x5FEB\x6377.lnk"));
}

TEST_F(ShortcutTest, TooLongLinkIsRefusedAndNothingIsSaved) {
  const std::string link = dir_ + "\\" + std::string(300, 'k');
  EXPECT_FALSE(CreateShortcut(link.c_str(), target_.c_str(), nullptr, nullptr, nullptr));
  EXPECT_FALSE(CreateShortcut(nullptr, target_.c_str(), nullptr, nullptr, nullptr));
  EXPECT_FALSE(CreateShortcut((dir_ + "\\NoTarget").c_str(), nullptr, nullptr, nullptr, nullptr));
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((dir_ + "\\*.lnk").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE);
  if (search != INVALID_HANDLE_VALUE) {
    FindClose(search);
  }
}

TEST_F(ShortcutTest, FailsOnAThreadWithoutCom) {
  const std::string link = dir_ + "\\NoCom";
  bool result = true;
  std::thread([&] {
    result = CreateShortcut(link.c_str(), target_.c_str(), nullptr, nullptr, nullptr);
  }).join();
  EXPECT_FALSE(result);
  EXPECT_FALSE(ExistsW(Wide(link + ".lnk")));
}

// The folder browser, driven from a helper thread while the test's thread sits in the
// dialog: the program's windows are noted while it is open, then a folder is chosen or the
// dialog is cancelled.
class FolderBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char display[8];
    if (GetEnvironmentVariableA("DISPLAY", display, sizeof(display)) == 0) {
      GTEST_SKIP() << "no display";
    }
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "KvBrowserTestWindow";
    RegisterClassA(&wc);
    main_ = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    disabled_ = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_DISABLED);
    hidden_ = Make(WS_OVERLAPPEDWINDOW);
    SetForegroundWindow(main_);
    SetActiveWindow(main_);
    ASSERT_EQ(GetActiveWindow(), main_);
  }
  void TearDown() override {
    for (HWND w : {main_, disabled_, hidden_}) {
      if (w != nullptr) {
        DestroyWindow(w);
      }
    }
    if (main_ != nullptr) {
      OleUninitialize();
    }
  }
  static HWND Make(DWORD style) {
    return CreateWindowA("KvBrowserTestWindow", "t", style, 10, 10, 200, 100, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
  }

  struct Seen {
    bool dialog = false;
    HWND owner = nullptr;
    bool main_enabled = true;
    bool hidden_enabled = true;
  };
  static BOOL CALLBACK FindDialog(HWND w, LPARAM param) {
    char name[16] = {};
    GetClassNameA(w, name, sizeof(name));
    if (std::string(name) == "#32770" && IsWindowVisible(w)) {
      *reinterpret_cast<HWND*>(param) = w;
      return FALSE;
    }
    return TRUE;
  }
  // Opens the browser; the helper selects `path` (an item list when `items` is set) and
  // confirms, or cancels when both are null.
  Text Browse(const char* path, LPCITEMIDLIST items, Seen* seen) {
    const DWORD thread = GetCurrentThreadId();
    std::thread helper([=, this] {
      HWND dialog = nullptr;
      for (int i = 0; i < 500 && dialog == nullptr; ++i) {
        Sleep(20);
        EnumThreadWindows(thread, FindDialog, reinterpret_cast<LPARAM>(&dialog));
      }
      if (dialog == nullptr) {
        return;
      }
      seen->dialog = true;
      seen->owner = GetWindow(dialog, GW_OWNER);
      seen->main_enabled = IsWindowEnabled(main_) != FALSE;
      seen->hidden_enabled = IsWindowEnabled(hidden_) != FALSE;
      if (path != nullptr) {
        SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path));
      } else if (items != nullptr) {
        SendMessageA(dialog, BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(items));
      }
      PostMessageA(dialog, WM_COMMAND, path != nullptr || items != nullptr ? IDOK : IDCANCEL, 0);
    });
    Text result = BrowseForFolder("\xD1\xA1\xD4\xF1\xB0\xB2\xD7\xB0\xC4\xBF\xC2\xBC", false);
    helper.join();
    return result;
  }

  HWND main_ = nullptr;
  HWND disabled_ = nullptr;
  HWND hidden_ = nullptr;
};

TEST_F(FolderBrowserTest, ChoiceOrCancelThenWindowsGetTheirStatesBack) {
  LPITEMIDLIST computer = nullptr;
  ASSERT_TRUE(SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer)));
  static const struct {
    const char* label;
    const char* select;
    bool virtual_folder;
    bool chosen;
    const char* result;
  } cases[] = {
      {"folder", "C:\\windows", false, true, "C:\\windows"},
      {"drive root keeps its backslash", "C:\\", false, true, "C:\\"},
      {"cancel", nullptr, false, false, nullptr},
      {"virtual folder", nullptr, true, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Seen seen;
    const Text result = Browse(c.select, c.virtual_folder ? computer : nullptr, &seen);
    ASSERT_TRUE(seen.dialog);
    EXPECT_EQ(seen.owner, main_);
    EXPECT_FALSE(seen.main_enabled);
    EXPECT_FALSE(seen.hidden_enabled);
    if (c.result == nullptr) {
      EXPECT_TRUE(result.is_null());
    } else {
      EXPECT_STRCASEEQ(result.c_str(), c.result);
    }
    EXPECT_TRUE(IsWindowEnabled(main_));
    EXPECT_TRUE(IsWindowEnabled(hidden_));
    EXPECT_FALSE(IsWindowEnabled(disabled_));
    EXPECT_EQ(GetActiveWindow(), main_);
  }
  CoTaskMemFree(computer);
}

TEST(MessageBoxTest, CaptionResultsAndModality) {
  EXPECT_STREQ(kDefaultMessageBoxCaption, "\xD0\xC5\xCF\xA2\xA3\xBA");
  static const struct {
    int id;
    int result;
  } results[] = {
      {IDOK, 0}, {IDCANCEL, 1}, {IDABORT, 2}, {IDRETRY, 3},     {IDIGNORE, 4},    {IDYES, 5},
      {IDNO, 6}, {0, -1},       {8, -1},      {IDTRYAGAIN, -1}, {IDCONTINUE, -1},
  };
  for (const auto& c : results) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(MessageBoxResultFromId(c.id), c.result);
  }
  static const struct {
    int flags;
    unsigned style;
  } styles[] = {
      {0, MB_TASKMODAL},
      {MB_ICONEXCLAMATION, MB_ICONEXCLAMATION | MB_TASKMODAL},
      {MB_YESNO | MB_ICONQUESTION, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL},
      {MB_SYSTEMMODAL | MB_ICONHAND, MB_SYSTEMMODAL | MB_ICONHAND},
  };
  for (const auto& c : styles) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(MessageBoxStyle(c.flags), c.style);
  }
}

}  // namespace
}  // namespace kv
