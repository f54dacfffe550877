// The file, folder and sleep operations against a scratch folder under Wine.
#include "platform/win32/base/file_ops.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kv {
namespace {

// A PayloadBlock: marker 1, the length word, then the content (which may be shorter
// than a negative or zero length says).
std::vector<std::uint8_t> Block(const std::string& content, std::int32_t length) {
  std::vector<std::uint8_t> block(8 + content.size());
  const std::int32_t marker = 1;
  std::memcpy(block.data(), &marker, 4);
  std::memcpy(block.data() + 4, &length, 4);
  std::memcpy(block.data() + 8, content.data(), content.size());
  return block;
}
std::vector<std::uint8_t> Block(const std::string& content) {
  return Block(content, static_cast<std::int32_t>(content.size()));
}

void DeleteTree(const std::string& dir) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      if (name == "." || name == "..") {
        continue;
      }
      const std::string path = dir + "\\" + name;
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        DeleteTree(path);
      } else {
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(dir.c_str());
}

class FileOpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
    dir_ = std::string(temp) + "kv_file_ops_" + std::to_string(GetCurrentProcessId());
    DeleteTree(dir_);
    ASSERT_TRUE(CreateDirectoryA(dir_.c_str(), nullptr));
  }
  void TearDown() override { DeleteTree(dir_); }

  std::string Path(const std::string& name) const { return dir_ + "\\" + name; }
  void PutFile(const std::string& name, const std::string& content) const {
    std::ofstream(Path(name), std::ios::binary) << content;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& name) const {
    return GetFileAttributesA(Path(name).c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  // The names in the scratch folder (or a folder below it), sorted.
  std::vector<std::string> Entries(const std::string& below = "") const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const std::string folder = below.empty() ? dir_ : Path(below);
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") {
          names.push_back(name);
        }
      } while (FindNextFileA(search, &found));
      FindClose(search);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_;
};

TEST_F(FileOpsTest, FileExistsFindsFilesAndFoldersAlike) {
  ASSERT_TRUE(CreateDirectoryA(Path("folder").c_str(), nullptr));
  PutFile("file.txt", "x");
  static const struct {
    const char* name;
    bool exists;
  } cases[] = {
      {"folder", true},
      {"file.txt", true},
      {"missing", false},
      {"missing\\below", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileExists(Path(c.name).c_str()), c.exists);
  }
  EXPECT_FALSE(FileExists(nullptr));
}

TEST_F(FileOpsTest, MakeDirectoryMakesOneLevelOnly) {
  EXPECT_TRUE(MakeDirectory(Path("one").c_str()));
  EXPECT_TRUE(FileExists(Path("one").c_str()));
  EXPECT_FALSE(MakeDirectory(Path("one").c_str()));  // exists already

  EXPECT_FALSE(MakeDirectory(Path("parent\\child").c_str()));
  EXPECT_FALSE(Exists("parent"));
  EXPECT_FALSE(MakeDirectory(nullptr));
}

TEST_F(FileOpsTest, WriteBytesToFileCreatesOrTruncatesAndWritesOnlyTheContent) {
  constexpr std::int32_t kWhole = 1000;  // the length word is the content's size
  static const struct {
    const char* label;
    const char* before;  // null: no file before
    const char* content;
    std::int32_t length;
  } cases[] = {
      {"new file", nullptr, "MZ\x90 image", kWhole},
      {"longer file truncated", "0123456789abcdef", "short", kWhole},
      {"length 0 creates an empty file", nullptr, "", 0},
      {"length 0 empties a file", "old content", "", 0},
      {"negative length writes nothing", "old content", "abc", -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string name = "target.bin";
    DeleteFileA(Path(name).c_str());
    if (c.before != nullptr) {
      PutFile(name, c.before);
    }
    const std::string content = c.content;
    const std::vector<std::uint8_t> block =
        c.length == kWhole ? Block(content) : Block(content, c.length);
    ASSERT_TRUE(WriteBytesToFile(Path(name).c_str(), block));
    EXPECT_EQ(Read(name), c.length > 0 ? content : std::string());
  }
}

// A reinstall over an older copy of the same size: equal lengths say nothing about equal
// bytes, so the file is written all the same.
TEST_F(FileOpsTest, WriteBytesToFileReplacesAFileOfTheSameLength) {
  const std::string content = "MZ new image bytes";
  PutFile("same.exe", std::string(content.size(), 'J'));
  const std::vector<std::uint8_t> block = Block(content);
  ASSERT_TRUE(WriteBytesToFile(Path("same.exe").c_str(), block));
  EXPECT_EQ(Read("same.exe"), content);
}

TEST_F(FileOpsTest, WriteBytesToFileKeepsBinaryBytesExactly) {
  std::string content;
  for (int i = 0; i < 70000; ++i) {
    content.push_back(static_cast<char>(i * 7));
  }
  content.append("\r\n");
  const std::vector<std::uint8_t> block = Block(content);
  ASSERT_TRUE(WriteBytesToFile(Path("big.bin").c_str(), block));
  EXPECT_EQ(Read("big.bin"), content);
}

TEST_F(FileOpsTest, WriteBytesToFileFailsWithoutTouchingWhatItCannotWrite) {
  const std::vector<std::uint8_t> block = Block("new");

  PutFile("readonly.dll", "kept");
  ASSERT_TRUE(SetFileAttributesA(Path("readonly.dll").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(WriteBytesToFile(Path("readonly.dll").c_str(), block));
  EXPECT_EQ(Read("readonly.dll"), "kept");

  EXPECT_FALSE(WriteBytesToFile(Path("no_folder\\config.ini").c_str(), block));
  EXPECT_FALSE(Exists("no_folder"));

  ASSERT_TRUE(CreateDirectoryA(Path("a_folder").c_str(), nullptr));
  EXPECT_FALSE(WriteBytesToFile(Path("a_folder").c_str(), block));

  EXPECT_FALSE(WriteBytesToFile("", block));
  EXPECT_FALSE(WriteBytesToFile(nullptr, block));
  EXPECT_FALSE(WriteBytesToFile(Path("x").c_str(), {}));
  // A failed write leaves no new file behind.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a_folder", "readonly.dll"}));
  EXPECT_TRUE(Entries("a_folder").empty());
}

TEST_F(FileOpsTest, WriteBytesToFileRefusesABlockThatRunsPastItsBytes) {
  PutFile("kept.ini", "kept");
  static const struct {
    const char* label;
    std::vector<std::uint8_t> block;
  } cases[] = {
      {"one content byte short", Block("abc", 4)},
      {"length beyond any span", Block("abc", INT_MAX)},
      {"marker only", {1, 0, 0, 0}},
      {"length word cut", {1, 0, 0, 0, 3, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_FALSE(WriteBytesToFile(Path("kept.ini").c_str(), c.block));
    EXPECT_FALSE(WriteBytesToFile(Path("new.ini").c_str(), c.block));
  }
  EXPECT_EQ(Read("kept.ini"), "kept");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"kept.ini"}));
}

TEST_F(FileOpsTest, WriteBytesToFileReplacesALinkAndNeverWritesThroughIt) {
  PutFile("elsewhere.dll", "another file's bytes");
  ASSERT_TRUE(CreateHardLinkA(Path("VoVIP.dll").c_str(), Path("elsewhere.dll").c_str(), nullptr));
  const std::vector<std::uint8_t> block = Block("carried");
  ASSERT_TRUE(WriteBytesToFile(Path("VoVIP.dll").c_str(), block));
  EXPECT_EQ(Read("VoVIP.dll"), "carried");
  EXPECT_EQ(Read("elsewhere.dll"), "another file's bytes");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"VoVIP.dll", "elsewhere.dll"}));
}

TEST_F(FileOpsTest, WriteBytesToFileRefusesADeviceUnderTheName) {
  // "NUL" in any folder names the null device: writing there would lose the bytes and
  // still succeed.
  const std::vector<std::uint8_t> block = Block("carried");
  EXPECT_FALSE(WriteBytesToFile(Path("NUL").c_str(), block));
  EXPECT_TRUE(Entries().empty());
}

TEST_F(FileOpsTest, WriteBytesToFileTakesPathsShorterThanMaxPathOnly) {
  const std::vector<std::uint8_t> block = Block("carried");
  // Names that make the full path 259 and 260 characters long.
  const std::string fits(MAX_PATH - 1 - Path("").size(), 'F');
  const std::string too_long(MAX_PATH - Path("").size(), 'L');
  EXPECT_TRUE(WriteBytesToFile(Path(fits).c_str(), block));
  EXPECT_EQ(Read(fits), "carried");
  EXPECT_FALSE(WriteBytesToFile(Path(too_long).c_str(), block));
  // A relative name counts with the folder it resolves against.
  char previous[MAX_PATH];
  ASSERT_NE(GetCurrentDirectoryA(MAX_PATH, previous), 0u);
  ASSERT_TRUE(SetCurrentDirectoryA(dir_.c_str()));
  EXPECT_FALSE(WriteBytesToFile(too_long.c_str(), block));
  SetCurrentDirectoryA(previous);
  EXPECT_EQ(Entries(), (std::vector<std::string>{fits}));
}

TEST_F(FileOpsTest, WriteBytesToFileTakesCodePage936PathsOnly) {
  const std::vector<std::uint8_t> block = Block("carried");
  // "安装.dll" in code page 936.
  ASSERT_TRUE(WriteBytesToFile(Path("\xb0\xb2\xd7\xb0.dll").c_str(), block));
  EXPECT_NE(
      GetFileAttributesW((std::wstring(dir_.begin(), dir_.end()) + L"\\\x5b89\x88c5.dll").c_str()),
      INVALID_FILE_ATTRIBUTES);
  // A lead byte without its trail byte is no code page 936 text.
  EXPECT_FALSE(WriteBytesToFile(Path("bad\xb0").c_str(), block));
  EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(FileOpsTest, WriteBytesToFileNeedsTheFileToItself) {
  PutFile("held.exe", "held");
  // Another handle that lets everyone read and write still blocks the exclusive open.
  HANDLE other = CreateFileA(Path("held.exe").c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  const std::vector<std::uint8_t> block = Block("new");
  EXPECT_FALSE(WriteBytesToFile(Path("held.exe").c_str(), block));
  CloseHandle(other);
  EXPECT_EQ(Read("held.exe"), "held");
  EXPECT_TRUE(WriteBytesToFile(Path("held.exe").c_str(), block));
  EXPECT_EQ(Read("held.exe"), "new");
}

TEST(SleepMsTest, NegativeCountsAsZero) {
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  SleepMs(-100000);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
  start = Clock::now();
  SleepMs(100);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(80));
}

}  // namespace
}  // namespace kv
