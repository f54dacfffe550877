// The constants segment as the writer builds it and constants_offsets.h addresses it:
// every constant at its offset with its exact code page 936 bytes, every block's marker
// and length, nothing between them, and the segment ending on its last text's zero byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "constants_offsets.h"
#include "installer/constants.h"
#include "installer/resources/constants_table.h"
#include "installer/routines.h"
#include "installer/unit_ids.h"
#include "tests/unit/support/recording_runtime.h"
#include "tools/write_constants/constants_writer.h"

namespace kv {
namespace {

using namespace std::literals;

std::int32_t WordAt(const std::vector<std::uint8_t>& s, std::uint32_t at) {
  std::int32_t v;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}

class ConstantsSegmentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    segment_ = new std::vector<std::uint8_t>(BuildZeroFilledSegment());
  }
  static void TearDownTestSuite() {
    delete segment_;
    segment_ = nullptr;
  }
  static std::vector<std::uint8_t>* segment_;
};
std::vector<std::uint8_t>* ConstantsSegmentTest::segment_ = nullptr;

TEST_F(ConstantsSegmentTest, TextsSitAtTheirOffsetsAsCodePage936Bytes) {
  static const struct {
    const char* name;
    std::uint32_t offset;
    std::uint32_t expected_offset;
    std::string_view bytes;  // without the closing zero byte
  } cases[] = {
      {"empty", constants::kEmptyText, 0, ""sv},
      {"警告", constants::kWarningCaption, 1, "\xbe\xaf\xb8\xe6"sv},
      {"安装目录不能为空", constants::kEmptyDirWarning, 6,
       "\xb0\xb2\xd7\xb0\xc4\xbf\xc2\xbc\xb2\xbb\xc4\xdc\xce\xaa\xbf\xd5"sv},
      {"\\VoConfig", constants::kConfigFolder, 23, "\\VoConfig"sv},
      {"\\Brindle32.dll", constants::kBrindlePath, 33, "\\Brindle32.dll"sv},
      {"\\VoVIP.dll", constants::kVoVipDllPath, 25'532'472, "\\VoVIP.dll"sv},
      {"\\Glint_install.exe", constants::kGlintPath, 25'837'643, "\\Glint_install.exe"sv},
      {"\\Kelvora.exe", constants::kKelvoraExePath, 27'039'438, "\\Kelvora.exe"sv},
      {"\\VoConfig\\config.ini", constants::kConfigIniPath, 29'039'331, "\\VoConfig\\config.ini"sv},
      {"Kelvora", constants::kShortcutName, 29'039'403, "Kelvora"sv},
      {"安装成功", constants::kSuccessMessage, 29'039'411, "\xb0\xb2\xd7\xb0\xb3\xc9\xb9\xa6"sv},
      {"安装失败,请检查是否管理员启动", constants::kFailureMessage, 29'039'420,
       "\xb0\xb2\xd7\xb0\xca\xa7\xb0\xdc,\xc7\xeb\xbc\xec\xb2\xe9\xca\xc7\xb7\xf1\xb9\xdc\xc0\xed"
       "\xd4\xb1\xc6\xf4\xb6\xaf"sv},
      {"选择安装目录", constants::kBrowsePrompt, 29'039'450,
       "\xd1\xa1\xd4\xf1\xb0\xb2\xd7\xb0\xc4\xbf\xc2\xbc"sv},
      {"\\VoVIP", constants::kVoVipSuffix, 29'039'463, "\\VoVIP"sv},
  };
  const std::vector<std::uint8_t>& s = *segment_;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.offset, c.expected_offset);
    ASSERT_LE(c.offset + c.bytes.size() + 1, s.size());
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(s.data() + c.offset), c.bytes.size()),
              c.bytes);
    EXPECT_EQ(s[c.offset + c.bytes.size()], 0) << "one closing zero byte";
  }
}

TEST_F(ConstantsSegmentTest, FailureMessageKeepsTheAsciiComma) {
  const char* text = reinterpret_cast<const char*>(segment_->data() + constants::kFailureMessage);
  EXPECT_EQ(text[8], 0x2C);
  EXPECT_EQ(std::string_view(text).find("\xa3\xac"), std::string_view::npos)
      << "no full-width comma";
}

TEST_F(ConstantsSegmentTest, BlocksFollowTheirPathsWithMarkerAndLength) {
  static const struct {
    const char* name;
    std::uint32_t path;
    std::uint32_t block;
    std::int32_t length;
  } cases[] = {
      {"Brindle32.dll", constants::kBrindlePath, constants::kBrindleBlock, 25'532'416},
      {"VoVIP.dll", constants::kVoVipDllPath, constants::kVoVipDllBlock, 305'152},
      {"Glint_install.exe", constants::kGlintPath, constants::kGlintBlock, 1'201'768},
      {"Kelvora.exe", constants::kKelvoraExePath, constants::kKelvoraExeBlock, 1'999'872},
      {"config.ini", constants::kConfigIniPath, constants::kConfigIniBlock, 43},
  };
  const std::vector<std::uint8_t>& s = *segment_;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t path_length = std::strlen(reinterpret_cast<const char*>(s.data() + c.path));
    EXPECT_EQ(c.block, c.path + path_length + 1) << "the block starts right after the path";
    EXPECT_EQ(WordAt(s, c.block), 1) << "marker";
    EXPECT_EQ(WordAt(s, c.block + 4), c.length);
  }
  // Each block's content ends where the next path begins.
  EXPECT_EQ(constants::kBrindleBlock + 8 + 25'532'416, constants::kVoVipDllPath);
  EXPECT_EQ(constants::kVoVipDllBlock + 8 + 305'152, constants::kGlintPath);
  EXPECT_EQ(constants::kGlintBlock + 8 + 1'201'768, constants::kKelvoraExePath);
  EXPECT_EQ(constants::kKelvoraExeBlock + 8 + 1'999'872, constants::kConfigIniPath);
  EXPECT_EQ(constants::kConfigIniBlock + 8 + 43, constants::kShortcutName);
}

TEST_F(ConstantsSegmentTest, EndsOnTheLastTextsZeroByte) {
  EXPECT_EQ(constants::kSegmentLength, 29'039'470u);
  ASSERT_EQ(segment_->size(), constants::kSegmentLength);
  EXPECT_EQ(segment_->back(), 0);
  EXPECT_EQ(constants::kVoVipSuffix + 7, constants::kSegmentLength);
  EXPECT_EQ(ConstantsSegmentLength(), constants::kSegmentLength);
  EXPECT_EQ(ConstantTable().size(), 19u);
}

TEST(ConstantsWriterTest, ContentsGoInAsTheyAre) {
  std::vector<std::vector<std::uint8_t>> contents;
  for (const CarriedFile& f : CarriedFiles()) {
    contents.emplace_back(f.length, static_cast<std::uint8_t>(0xA5));
  }
  const std::string_view ini = "[VoUST]\r\nRe=\r\nAUTOSL=\r\nRember=\r\nAUTOL=Nlo\r\n";
  ASSERT_EQ(ini.size(), 43u);
  contents[kConfigIniFile].assign(ini.begin(), ini.end());
  contents[3][0] = 'M';
  contents[3][1] = 'Z';
  std::vector<std::span<const std::uint8_t>> files(contents.begin(), contents.end());
  const auto s = BuildConstantsSegment(files);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(std::string_view(
                reinterpret_cast<const char*>(s->data()) + constants::kConfigIniBlock + 8, 43),
            ini);
  EXPECT_EQ((*s)[constants::kKelvoraExeBlock + 8], 'M');
  EXPECT_EQ((*s)[constants::kKelvoraExeBlock + 9], 'Z');
  EXPECT_EQ((*s)[constants::kKelvoraExeBlock + 8 + 1'999'871], 0xA5);
  EXPECT_EQ((*s)[constants::kConfigIniPath - 1], 0xA5) << "Kelvora.exe's last byte";
}

TEST(ConstantsWriterTest, RefusesAWrongLengthAndNamesTheFile) {
  static const struct {
    const char* name;
    int file;
    std::int64_t delta;
  } cases[] = {
      {"VoVIP.dll one short", 1, -1},
      {"Kelvora.exe one long", 3, +1},
      {"config.ini empty", 4, -43},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<std::uint8_t>> contents;
    for (const CarriedFile& f : CarriedFiles()) {
      contents.emplace_back(f.length, 0);
    }
    contents[c.file].resize(static_cast<std::size_t>(contents[c.file].size() + c.delta));
    std::vector<std::span<const std::uint8_t>> files(contents.begin(), contents.end());
    int bad = -1;
    EXPECT_FALSE(BuildConstantsSegment(files, &bad).has_value());
    EXPECT_EQ(bad, c.file);
  }
  int bad = -1;
  EXPECT_FALSE(BuildConstantsSegment({}, &bad).has_value());
  EXPECT_EQ(bad, 0);
}

TEST(ConstantsWriterTest, HeaderTextNamesEveryConstant) {
  const std::string h = OffsetsHeaderText();
  for (const ConstantDef& c : ConstantTable()) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_NE(h.find("inline constexpr std::uint32_t " + std::string(c.name) + " = "),
              std::string::npos);
  }
  EXPECT_NE(h.find("kSegmentLength = 29039470;"), std::string::npos);
}

// Reads from a small segment: a text, a block of 3 bytes, a block of length 0, then a
// last text without its zero byte. Nothing is read past the segment's end (the
// sanitizers see every byte read).
TEST(ConstantsAccessTest, TextsAndBlocksStayInsideTheSegment) {
  const std::vector<std::uint8_t> bytes = {
      'a', 'b', 0,                                              // 0: "ab"
      1,   0,   0,   0, 3,    0,    0,    0,    'x', 'y', 'z',  // 3: block of 3
      1,   0,   0,   0, 0,    0,    0,    0,                    // 14: block of 0
      1,   0,   0,   0, 0xFF, 0xFF, 0xFF, 0xFF,                 // 22: block of -1
      'e', 'n', 'd',                                            // 30: no zero byte before the end
  };
  // The segment is a heap copy of exactly its bytes, so a read past it is caught.
  const std::unique_ptr<std::uint8_t[]> heap(new std::uint8_t[bytes.size()]);
  std::memcpy(heap.get(), bytes.data(), bytes.size());
  SetConstantsSegment({heap.get(), bytes.size()});

  static const struct {
    std::uint32_t offset;
    const char* text;
  } texts[] = {
      {0, "ab"}, {1, "b"}, {2, ""}, {30, ""}, {32, ""}, {33, ""}, {0xFFFFFFFF, ""},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.offset);
    EXPECT_EQ(std::string(ConstText(t.offset)), t.text);
  }

  static const struct {
    std::uint32_t offset;
    std::size_t size;  // 0: no block
  } blocks[] = {
      {3, 11},          // marker, length, "xyz"
      {14, 8},          // length 0: the two words only
      {22, 8},          // a negative length counts as 0
      {30, 0},          // "end" and the segment's end: not two words
      {26, 0},          // inside the last block: its two words run past the end
      {7, 0},           // a length word read from "xyz": far past the end
      {33, 0},          // at the end
      {0xFFFFFFF9, 0},  // an offset whose sum with 8 wraps
  };
  for (const auto& b : blocks) {
    SCOPED_TRACE(b.offset);
    const std::span<const std::uint8_t> block = ConstBlock(b.offset);
    EXPECT_EQ(block.size(), b.size);
    if (b.size != 0) {
      EXPECT_EQ(block.data(), heap.get() + b.offset);
    }
  }
  SetConstantsSegment({});
}

// The config.ini block's length word set to 300: its content would run past the end of
// the segment, so the block is not handed on, that step fails and sets the flag, the
// steps before it keep their bar positions and the failure message shows.
TEST(ConstantsAccessTest, BlockRunningPastTheSegmentFailsItsInstallStep) {
  std::vector<std::uint8_t> segment = BuildZeroFilledSegment();
  const std::int32_t length = 300;
  std::memcpy(segment.data() + constants::kConfigIniBlock + 4, &length, 4);
  SetConstantsSegment(segment);
  EXPECT_TRUE(ConstBlock(constants::kConfigIniBlock).empty());
  EXPECT_EQ(ConstBlock(constants::kKelvoraExeBlock).size(), 8u + 1'999'872);

  RecordingRuntime rt;
  rt.script().texts[{kInstallDirEdit, prop::kEditText}] = Text("C:\\VoVIP");
  SetCurrentRuntime(&rt);
  InstallFailed = 0;
  RunInstall();
  SetCurrentRuntime(nullptr);
  SetConstantsSegment({});

  EXPECT_EQ(InstallFailed, 1);
  EXPECT_EQ(rt.IntWrites(kInstallProgress, prop::kProgressPosition),
            (std::vector<std::int32_t>{5, 40, 60, 80, 90}));
  const std::vector<std::string> boxes = rt.Lines(Op::kMessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("\xB0\xB2\xD7\xB0\xCA\xA7\xB0\xDC"), std::string::npos)  // 安装失败
      << boxes[0];
  EXPECT_NE(rt.Lines(Op::kWriteBytes).back().find("config.ini @-1"), std::string::npos)
      << "the step got no block";
}

}  // namespace
}  // namespace kv
