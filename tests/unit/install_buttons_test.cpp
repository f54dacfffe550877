// The two install handlers: the exactly-empty test, the warning box, and the one write
// that tells the twins apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/routines.h"
#include "installer/unit_ids.h"
#include "tests/unit/support/recording_runtime.h"

namespace kv {
namespace {

// 安装目录不能为空, caption 警告, flags 48.
const std::string kWarningBox =
    "box \xB0\xB2\xD7\xB0\xC4\xBF\xC2\xBC\xB2\xBB\xC4\xDC\xCE\xAA\xBF\xD5 flags 48 caption "
    "\"\xBE\xAF\xB8\xE6\"";

class InstallButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseZeroFilledConstants();
    InstallFailed = 0;
    SetCurrentRuntime(&rt_);
  }
  void TearDown() override { SetCurrentRuntime(nullptr); }

  RecordingRuntime rt_;
};

TEST_F(InstallButtonsTest, OnlyAnExactlyEmptyTextIsRefused) {
  using Handler = void (*)();
  static const struct {
    const char* label;
    Handler handler;
  } handlers[] = {{"quick", OnQuickInstallClick}, {"install", OnInstallClick}};
  static const struct {
    const char* label;
    Text dir;
    bool refused;
  } texts[] = {
      {"null", Text(), true},
      {"empty", Text(""), true},
      {"one blank", Text(" "), false},
      {"a path", Text("C:\\VoVIP"), false},
  };
  for (const auto& h : handlers) {
    for (const auto& t : texts) {
      SCOPED_TRACE(std::string(h.label) + ", " + t.label);
      rt_ = RecordingRuntime();
      rt_.script().texts[{kInstallDirEdit, prop::kEditText}] = t.dir;
      h.handler();
      const std::vector<std::string> lines = rt_.Lines();
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines[0], "read text 1601000D.8");
      if (t.refused) {
        EXPECT_EQ(lines, (std::vector<std::string>{"read text 1601000D.8", kWarningBox}));
      } else {
        // The install ran: its first hiding write follows the handler's own writes.
        EXPECT_EQ(lines[1], "write 16010011.13=1");
        EXPECT_FALSE(rt_.Lines(Op::kWriteBytes).empty());
      }
    }
  }
}

TEST_F(InstallButtonsTest, TwinsDifferOnlyInHidingCustomInstall) {
  static const struct {
    const char* label;
    void (*handler)();
    std::vector<std::string> head;
  } cases[] = {
      {"quick",
       OnQuickInstallClick,
       {"read text 1601000D.8", "write 16010011.13=1", "write 1601000B.12=0",
        "write 16010008.12=0"}},
      {"install",
       OnInstallClick,
       {"read text 1601000D.8", "write 16010011.13=1", "write 16010008.12=0"}},
  };
  std::vector<std::string> tails;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    rt_ = RecordingRuntime();
    rt_.script().texts[{kInstallDirEdit, prop::kEditText}] = Text("C:\\VoVIP");
    c.handler();
    std::vector<std::string> lines = rt_.Lines();
    ASSERT_GT(lines.size(), c.head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.head.size()), c.head);
    // Nothing else of the handler follows: the rest is the install sequence, alike in both.
    std::string tail;
    for (std::size_t i = c.head.size() - 1; i < lines.size(); ++i) {
      tail += lines[i] + "\n";
    }
    tails.push_back(tail);
    EXPECT_EQ(rt_.calls().back().op, Op::kMessageBox);
    // Neither handler reads the agreement box; the sequence reads only the shortcut box.
    EXPECT_EQ(rt_.Lines(Op::kReadInt), std::vector<std::string>{"read 16010050.10"});
  }
  EXPECT_EQ(tails[0], tails[1]);
}

}  // namespace
}  // namespace kv
