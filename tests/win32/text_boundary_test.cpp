// Texts at the system boundary: the code page 936 conversions, the folder browser's result
// rule and the file operations on Chinese paths. ctest runs it on a system whose ANSI code
// page is 936 and again on one whose code page is 1252: the outcomes are the same.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "platform/win32/base/file_ops.h"
#include "platform/win32/base/folder_browser.h"
#include "platform/win32/base/text_convert.h"

namespace kv {
namespace {

// The second run sets KV_WINE_LANG=C.UTF-8 for the prefix; Wine hands it on.
TEST(SystemCodePageTest, IsTheOneTheRunAskedFor) {
  char lang[32] = {};
  const bool other = GetEnvironmentVariableA("KV_WINE_LANG", lang, sizeof(lang)) != 0;
  EXPECT_EQ(GetACP(), other ? 1252u : 936u) << lang;
}

TEST(Cp936FromWideTest, CharactersTheCodePageLacksBecomeTheDefaultCharacter) {
  static const struct {
    const wchar_t* wide;
    const char* bytes;
    bool lossless;
  } cases[] = {
      {L"C:\\VoVIP", "C:\\VoVIP", true},
      {L"C:\\\x8F6F\x4EF6", "C:\\\xC8\xED\xBC\xFE", true},  // 软件
      {L"\x00FC\x00E9", "\xA8\xB9\xA8\xA6", true},          // ü é are in the code page
      // Best-fit mapping would make these a, o, c, n, A: each would name another folder.
      {L"C:\\Kv\x00E2", "C:\\Kv?", false},
      {L"\x00F4\x00E7\x00F1\x00C4", "????", false},
      {L"\xD800", "?", false},  // a lone surrogate
      {L"", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    bool lossless = !c.lossless;
    EXPECT_EQ(Cp936FromWide(c.wide, &lossless), c.bytes);
    EXPECT_EQ(lossless, c.lossless);
  }
}

TEST(WideFromCp936Test, UndefinedByteSequencesGiveNothing) {
  EXPECT_EQ(WideFromCp936("C:\\\xC8\xED\xBC\xFE"), std::wstring(L"C:\\\x8F6F\x4EF6"));
  // 0x81 0x5C is one character whose trail byte is the backslash byte.
  EXPECT_EQ(WideFromCp936("\x81\x5C"), std::wstring(L"\x4E57"));
  EXPECT_EQ(WideFromCp936(""), std::wstring());
  EXPECT_FALSE(WideFromCp936("C:\\\xC8"));  // a lead byte with no trail byte
  EXPECT_FALSE(WideFromCp936("C:\\\xFF"));
}

TEST(FolderFromShellPathTest, OnlyAWholePathThatFitsIsAResult) {
  // "C:\" and 128 double-byte characters: 259 bytes; one ASCII letter more: 260.
  const std::wstring fits = L"C:\\" + std::wstring(128, L'\x6DF1');
  static const struct {
    const char* label;
    std::wstring path;
    bool result;
  } cases[] = {
      {"ascii", L"C:\\Browse Target", true},
      {"drive root", L"C:\\", true},
      {"259 bytes", fits, true},
      {"260 bytes", fits + L"x", false},
      {"150 characters, 300 bytes", std::wstring(150, L'\x6DF1'), false},
      {"a character the code page lacks", L"C:\\Kv\x00E2", false},
      {"empty", L"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    wchar_t buffer[MAX_PATH] = {};
    c.path.copy(buffer, MAX_PATH - 1);
    const Text got = FolderFromShellPath(buffer, MAX_PATH);
    if (!c.result) {
      EXPECT_TRUE(got.is_null());
      continue;
    }
    ASSERT_FALSE(got.is_null());
    EXPECT_EQ(got.view(), Cp936FromWide(c.path));
    EXPECT_LE(got.view().size(), 259u);
  }
  // The whole buffer filled and no terminating NUL: no result, not a cut path.
  wchar_t full[MAX_PATH];
  std::wmemset(full, L'k', MAX_PATH);
  full[0] = L'C';
  full[1] = L':';
  full[2] = L'\\';
  EXPECT_TRUE(FolderFromShellPath(full, MAX_PATH).is_null());
  EXPECT_TRUE(FolderFromShellPath(full, 100).is_null());
  full[99] = L'\0';
  EXPECT_EQ(FolderFromShellPath(full, MAX_PATH).view().size(), 99u);
}

class ChinesePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0u);
    wide_dir_ = std::wstring(temp) + L"kv_text_" + std::to_wstring(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryW(wide_dir_.c_str(), nullptr));
    bool lossless = false;
    dir_ = Cp936FromWide(wide_dir_, &lossless);
    ASSERT_TRUE(lossless);
  }
  void TearDown() override {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
      RemoveDirectoryW(it->c_str());
    }
    RemoveDirectoryW((wide_dir_ + L"\\\x8F6F\x4EF6").c_str());
    RemoveDirectoryW(wide_dir_.c_str());
  }
  // Notes a folder for removal; `path` is code page 936.
  void Made(const std::string& path) { made_.push_back(*WideFromCp936(path)); }
  std::vector<std::wstring> made_;
  std::wstring wide_dir_;
  std::string dir_;
};

TEST_F(ChinesePathTest, MakeDirectoryAndFileExistsNameTheCodePage936Folder) {
  const std::string soft = dir_ + "\\\xC8\xED\xBC\xFE";  // 软件
  EXPECT_FALSE(FileExists(soft.c_str()));
  ASSERT_TRUE(MakeDirectory(soft.c_str()));
  EXPECT_NE(GetFileAttributesW((wide_dir_ + L"\\\x8F6F\x4EF6").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(FileExists(soft.c_str()));
  EXPECT_FALSE(MakeDirectory(soft.c_str()));
  // Bytes that code page 936 does not define name nothing, and nothing is made for them.
  const std::string broken = dir_ + "\\\xC8";
  EXPECT_FALSE(MakeDirectory(broken.c_str()));
  EXPECT_FALSE(FileExists(broken.c_str()));
  // The default character of a lossy text is no folder name.
  EXPECT_FALSE(MakeDirectory((dir_ + "\\Kv?").c_str()));
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((wide_dir_ + L"\\*").c_str(), &found);
  int entries = 0;
  if (search != INVALID_HANDLE_VALUE) {
    do {
      entries += std::wstring(found.cFileName) != L"." && std::wstring(found.cFileName) != L"..";
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  EXPECT_EQ(entries, 1);
}

// The limit is 259 characters with the zero in MAX_PATH, as the ANSI functions had it,
// also where Wine's wide functions would take more; characters count, not bytes.
TEST_F(ChinesePathTest, PathsOfMoreThan259CharactersNameNothing) {
  std::string path = dir_;
  for (int level = 0; level < 2; ++level) {
    path += "\\";
    for (int i = 0; i < 80; ++i) {
      path += "\xC9\xEE";  // 深
    }
    ASSERT_TRUE(MakeDirectory(path.c_str()));
    Made(path);
  }
  const std::size_t chars = WideFromCp936(path)->size() + 1;
  ASSERT_LT(chars, 259u);
  const std::string longest = path + "\\" + std::string(259 - chars, 'k');
  ASSERT_EQ(WideFromCp936(longest)->size(), 259u);
  EXPECT_GT(longest.size(), 259u);
  EXPECT_TRUE(MakeDirectory(longest.c_str()));
  Made(longest);
  EXPECT_TRUE(FileExists(longest.c_str()));
  const std::string too_long = longest + "k";
  EXPECT_FALSE(MakeDirectory(too_long.c_str()));
  EXPECT_FALSE(FileExists(too_long.c_str()));
  EXPECT_EQ(GetFileAttributesW(WideFromCp936(too_long)->c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace kv
