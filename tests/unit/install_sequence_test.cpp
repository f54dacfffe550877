// RunInstall against the recording runtime: what a run shows (the controls hidden, each
// step with its bar position after it, the one message at the end), what each failing
// step does, the failure flag, the directory text's reads and the desktop shortcut.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "installer/constants.h"
#include "installer/routines.h"
#include "installer/unit_ids.h"
#include "tests/unit/support/recording_runtime.h"

namespace kv {
namespace {

const std::string kDir = "C:\\VoVIP";
const char kSuccess[] = "\xB0\xB2\xD7\xB0\xB3\xC9\xB9\xA6";  // 安装成功
// 安装失败,请检查是否管理员启动 (with the ASCII comma)
const char kFailure[] =
    "\xB0\xB2\xD7\xB0\xCA\xA7\xB0\xDC,\xC7\xEB\xBC\xEC\xB2\xE9\xCA\xC7\xB7\xF1\xB9\xDC\xC0\xED"
    "\xD4\xB1\xC6\xF4\xB6\xAF";

class InstallSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseZeroFilledConstants();
    InstallFailed = 0;  // a fresh program
    SetDirectory(Text(kDir));
    rt_.script().ints[{kDesktopShortcutCheckBox, prop::kChoiceChecked}] = 1;
    SetCurrentRuntime(&rt_);
  }
  void TearDown() override { SetCurrentRuntime(nullptr); }

  void SetDirectory(Text dir) { rt_.script().texts[{kInstallDirEdit, prop::kEditText}] = dir; }
  std::vector<std::int32_t> Positions() const {
    return rt_.IntWrites(kInstallProgress, prop::kProgressPosition);
  }
  std::vector<std::string> Boxes() const { return rt_.Lines(Op::kMessageBox); }
  static std::string Box(const char* text) {
    return "box " + std::string(text) + " flags 0 caption <null>";
  }

  RecordingRuntime rt_;
};

TEST_F(InstallSequenceTest, FreshInstallShowsEveryStepInItsPlace) {
  RunInstall();
  const std::vector<std::string> lines = rt_.Lines();
  // Where a call stands in the run.
  const auto at = [&](const std::string& line) {
    const auto i =
        static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    EXPECT_LT(i, lines.size()) << "no " << line;
    return i;
  };

  // The install controls are hidden before anything else, in this order.
  const std::vector<std::string> hidden = {"write 16010008.12=0", "write 1601000F.12=0",
                                           "write 1601000C.15=0", "write 1601000D.21=0",
                                           "write 1601000E.19=0"};
  ASSERT_GE(lines.size(), hidden.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), hidden);

  // The directory and VoConfig are looked for, then made; the 100 ms wait lies between.
  EXPECT_EQ(rt_.Lines(Op::kFileExists),
            (std::vector<std::string>{"exists C:\\VoVIP", "exists C:\\VoVIP\\VoConfig"}));
  EXPECT_EQ(rt_.Lines(Op::kMakeDirectory),
            (std::vector<std::string>{"mkdir C:\\VoVIP", "mkdir C:\\VoVIP\\VoConfig"}));
  EXPECT_LT(at("exists C:\\VoVIP"), at("mkdir C:\\VoVIP"));
  EXPECT_LT(at("mkdir C:\\VoVIP"), at("sleep 100"));
  EXPECT_LT(at("sleep 100"), at("exists C:\\VoVIP\\VoConfig"));
  EXPECT_EQ(rt_.Lines(Op::kSleep), std::vector<std::string>{"sleep 100"});

  // Each step, then its bar position, before the next step: the bar only moves forward.
  const struct {
    std::string step;
    std::int32_t position;
  } steps[] = {
      {"mkdir C:\\VoVIP\\VoConfig", 5},
      {"bytes C:\\VoVIP\\Brindle32.dll @" + std::to_string(constants::kBrindleBlock), 40},
      {"bytes C:\\VoVIP\\VoVIP.dll @" + std::to_string(constants::kVoVipDllBlock), 60},
      {"bytes C:\\VoVIP\\Glint_install.exe @" + std::to_string(constants::kGlintBlock), 80},
      {"bytes C:\\VoVIP\\Kelvora.exe @" + std::to_string(constants::kKelvoraExeBlock), 90},
      {"bytes C:\\VoVIP\\VoConfig\\config.ini @" + std::to_string(constants::kConfigIniBlock), 95},
  };
  EXPECT_EQ(Positions(), (std::vector<std::int32_t>{5, 40, 60, 80, 90, 95, 100}));
  EXPECT_EQ(rt_.Lines(Op::kWriteBytes).size(), 5u);
  std::size_t before = at("exists C:\\VoVIP\\VoConfig");
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    const std::size_t step = at(s.step);
    const std::size_t position = at("write 16010011.8=" + std::to_string(s.position));
    EXPECT_LT(before, step);
    EXPECT_LT(step, position);
    before = position;
  }

  // Only then the shortcut box is read and the shortcut made; then 100 and the one box.
  const std::size_t checked = at("read 16010050.10");
  const std::size_t shortcut =
      at("shortcut C:\\Users\\me\\Desktop\\Kelvora -> C:\\VoVIP\\Kelvora.exe desc <null> args "
         "<null> dir <null>");
  EXPECT_LT(before, checked);
  EXPECT_LT(checked, at("special folder 3"));
  EXPECT_LT(at("special folder 3"), shortcut);
  EXPECT_LT(shortcut, at("write 16010011.8=100"));
  EXPECT_EQ(Boxes(), std::vector<std::string>{Box(kSuccess)});
  EXPECT_EQ(lines.back(), Box(kSuccess)) << "the message is the last thing the run does";
  EXPECT_EQ(InstallFailed, 0);

  // The directory text is read afresh for each of its ten uses.
  EXPECT_EQ(rt_.TextReads(kInstallDirEdit, prop::kEditText), 10);
  for (const Call& c : rt_.calls()) {
    if (c.op == Op::kReadInt || c.op == Op::kReadText || c.op == Op::kWriteInt) {
      EXPECT_EQ(c.window, kSetupWindow) << c.ToString();
    }
  }
}

TEST_F(InstallSequenceTest, EachFailingStepSetsTheFlagAndTheRestStillRuns) {
  static const struct {
    const char* label;
    std::vector<std::string> existing;
    std::vector<std::string> mkdir_fails;
    std::vector<std::string> write_fails;
    std::vector<std::string> mkdirs;  // MakeDirectory calls, in order
    std::vector<std::int32_t> positions;
    bool failed;
  } cases[] = {
      // clang-format off
      {"directory and VoConfig exist", {"C:\\VoVIP", "C:\\VoVIP\\VoConfig"}, {}, {}, {},
       {5, 40, 60, 80, 90, 95, 100}, false},
      {"directory exists, VoConfig made", {"C:\\VoVIP"}, {}, {}, {"C:\\VoVIP\\VoConfig"},
       {5, 40, 60, 80, 90, 95, 100}, false},
      {"directory cannot be made: everything after fails",
       {},
       {"C:\\VoVIP", "C:\\VoVIP\\VoConfig"},
       {"C:\\VoVIP\\Brindle32.dll", "C:\\VoVIP\\VoVIP.dll", "C:\\VoVIP\\Glint_install.exe",
        "C:\\VoVIP\\Kelvora.exe", "C:\\VoVIP\\VoConfig\\config.ini"},
       {"C:\\VoVIP", "C:\\VoVIP\\VoConfig"},
       {},
       true},
      {"directory creation fails but the rest works (not examined)",
       {},
       {"C:\\VoVIP"},
       {},
       {"C:\\VoVIP", "C:\\VoVIP\\VoConfig"},
       {5, 40, 60, 80, 90, 95, 100},
       false},
      {"VoConfig missing and not creatable",
       {"C:\\VoVIP"},
       {"C:\\VoVIP\\VoConfig"},
       {"C:\\VoVIP\\VoConfig\\config.ini"},
       {"C:\\VoVIP\\VoConfig"},
       {40, 60, 80, 90},
       true},
      {"VoConfig is a file: counts as present, config.ini fails",
       {"C:\\VoVIP", "C:\\VoVIP\\VoConfig"},
       {},
       {"C:\\VoVIP\\VoConfig\\config.ini"},
       {},
       {5, 40, 60, 80, 90},
       true},
      {"file 1 fails", {}, {}, {"C:\\VoVIP\\Brindle32.dll"}, {"C:\\VoVIP", "C:\\VoVIP\\VoConfig"},
       {5, 60, 80, 90, 95}, true},
      {"file 2 read-only", {}, {}, {"C:\\VoVIP\\VoVIP.dll"}, {"C:\\VoVIP", "C:\\VoVIP\\VoConfig"},
       {5, 40, 80, 90, 95}, true},
      {"file 3 fails", {}, {}, {"C:\\VoVIP\\Glint_install.exe"},
       {"C:\\VoVIP", "C:\\VoVIP\\VoConfig"}, {5, 40, 60, 90, 95}, true},
      {"file 4 held open", {}, {}, {"C:\\VoVIP\\Kelvora.exe"},
       {"C:\\VoVIP", "C:\\VoVIP\\VoConfig"}, {5, 40, 60, 80, 95}, true},
      {"file 5 fails", {}, {}, {"C:\\VoVIP\\VoConfig\\config.ini"},
       {"C:\\VoVIP", "C:\\VoVIP\\VoConfig"}, {5, 40, 60, 80, 90}, true},
      {"files 1 and 4 fail",
       {},
       {},
       {"C:\\VoVIP\\Brindle32.dll", "C:\\VoVIP\\Kelvora.exe"},
       {"C:\\VoVIP", "C:\\VoVIP\\VoConfig"},
       {5, 60, 80, 95},
       true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    InstallFailed = 0;
    rt_.ClearCalls();
    Script& s = rt_.script();
    s.existing = {c.existing.begin(), c.existing.end()};
    s.mkdir_fails = {c.mkdir_fails.begin(), c.mkdir_fails.end()};
    s.write_fails = {c.write_fails.begin(), c.write_fails.end()};
    s.ints[{kInstallProgress, prop::kProgressPosition}] = 0;

    RunInstall();

    std::vector<std::string> mkdirs;
    for (const std::string& m : c.mkdirs) {
      mkdirs.push_back("mkdir " + m);
    }
    EXPECT_EQ(rt_.Lines(Op::kMakeDirectory), mkdirs);
    // Every file step runs, in order, whatever failed before it.
    EXPECT_EQ(rt_.Lines(Op::kWriteBytes).size(), 5u);
    EXPECT_EQ(Positions(), c.positions);
    EXPECT_EQ(InstallFailed, c.failed ? 1 : 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box(c.failed ? kFailure : kSuccess)});
    // On failure: no shortcut, and the shortcut box is not even read.
    EXPECT_EQ(rt_.Lines(Op::kShortcut).size(), c.failed ? 0u : 1u);
    EXPECT_EQ(rt_.Lines(Op::kReadInt).size(), c.failed ? 0u : 1u);
    EXPECT_EQ(rt_.calls().back().op, Op::kMessageBox);
    const int reads = rt_.TextReads(kInstallDirEdit, prop::kEditText);
    EXPECT_GE(reads, 7);
    EXPECT_LE(reads, 10);
  }
}

TEST_F(InstallSequenceTest, FlagIsNeverReset) {
  rt_.script().write_fails = {"C:\\VoVIP\\VoVIP.dll"};
  RunInstall();
  ASSERT_EQ(InstallFailed, 1);

  rt_.script().write_fails.clear();
  rt_.ClearCalls();
  RunInstall();
  EXPECT_EQ(InstallFailed, 1);
  EXPECT_EQ(Positions(), (std::vector<std::int32_t>{5, 40, 60, 80, 90, 95}));
  EXPECT_EQ(Boxes(), std::vector<std::string>{Box(kFailure)});
  EXPECT_TRUE(rt_.Lines(Op::kShortcut).empty());
}

TEST_F(InstallSequenceTest, ShortcutOnlyWhenTheBoxReadsExactlyOne) {
  static const struct {
    std::int32_t state;
    bool made;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    rt_.ClearCalls();
    rt_.script().existing.clear();
    rt_.script().ints[{kDesktopShortcutCheckBox, prop::kChoiceChecked}] = c.state;
    RunInstall();
    EXPECT_EQ(rt_.Lines(Op::kShortcut).size(), c.made ? 1u : 0u);
    EXPECT_EQ(rt_.Lines(Op::kSpecialFolder).size(), c.made ? 1u : 0u);
    EXPECT_EQ(Positions().back(), 100);
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box(kSuccess)});
  }
}

TEST_F(InstallSequenceTest, ShortcutLinkAndTargetAreJoinedAsTheyStand) {
  static const struct {
    const char* label;
    Text desktop;
    Text dir;
    bool shortcut_result;
    const char* link;
    const char* target;
  } cases[] = {
      {"desktop + Kelvora", Text("D:\\Desk\\"), Text("E:\\Apps"), true, "D:\\Desk\\Kelvora",
       "E:\\Apps\\Kelvora.exe"},
      {"no desktop path: Kelvora alone", Text(""), Text("E:\\Apps"), true, "Kelvora",
       "E:\\Apps\\Kelvora.exe"},
      {"null desktop path", Text(), Text("E:\\Apps"), true, "Kelvora", "E:\\Apps\\Kelvora.exe"},
      {"directory ending in a backslash", Text("D:\\Desk\\"), Text("E:\\"), true,
       "D:\\Desk\\Kelvora", "E:\\\\Kelvora.exe"},
      {"failed shortcut still ends in success", Text("D:\\Desk\\"), Text("E:\\Apps"), false,
       "D:\\Desk\\Kelvora", "E:\\Apps\\Kelvora.exe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    rt_.ClearCalls();
    rt_.script().existing.clear();
    rt_.script().special_folder = c.desktop;
    rt_.script().shortcut_result = c.shortcut_result;
    SetDirectory(c.dir);
    RunInstall();
    const std::vector<Call>& calls = rt_.calls();
    int shortcuts = 0;
    for (const Call& call : calls) {
      if (call.op == Op::kSpecialFolder) {
        EXPECT_EQ(call.value, kSpecialFolderDesktop);
      }
      if (call.op == Op::kShortcut) {
        ++shortcuts;
        EXPECT_EQ(call.text, c.link);
        EXPECT_EQ(call.target, c.target);
        EXPECT_TRUE(call.description.is_null());
        EXPECT_TRUE(call.arguments.is_null());
        EXPECT_TRUE(call.working_dir.is_null());
      }
    }
    EXPECT_EQ(shortcuts, 1);
    EXPECT_EQ(InstallFailed, 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box(kSuccess)});
  }
}

TEST_F(InstallSequenceTest, DirectoryTextIsReadAfreshAndUsedUnchanged) {
  static const struct {
    const char* label;
    Text dir;
    const char* config_folder;
  } cases[] = {
      {"trailing backslash gives two in a row", Text("D:\\"), "D:\\\\VoConfig"},
      {"relative", Text("sub"), "sub\\VoConfig"},
      {"blanks kept", Text(" C:\\x "), " C:\\x \\VoConfig"},
      {"null reads as empty", Text(), "\\VoConfig"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    rt_.ClearCalls();
    rt_.script().existing.clear();
    SetDirectory(c.dir);
    RunInstall();
    const std::vector<std::string> exists = rt_.Lines(Op::kFileExists);
    ASSERT_EQ(exists.size(), 2u);
    EXPECT_EQ(exists[0], "exists " + std::string(c.dir.view()));
    EXPECT_EQ(exists[1], "exists " + std::string(c.config_folder));
  }
}

TEST_F(InstallSequenceTest, ChangedFieldIsSeenAtTheNextStep) {
  // The field changes between the steps: each path follows the text read just before it.
  class ChangingRuntime : public RecordingRuntime {
   public:
    Text ReadUnitText(WindowId w, UnitId u, int p) override {
      RecordingRuntime::ReadUnitText(w, u, p);
      return Text("D" + std::to_string(reads_++));
    }

   private:
    int reads_ = 0;
  } rt;
  rt.script().ints[{kDesktopShortcutCheckBox, prop::kChoiceChecked}] = 1;
  SetCurrentRuntime(&rt);
  RunInstall();
  const std::vector<std::string> expected = {
      "exists D0",
      "mkdir D1",
      "exists D2\\VoConfig",
      "mkdir D3\\VoConfig",
      "bytes D4\\Brindle32.dll @" + std::to_string(constants::kBrindleBlock),
      "bytes D5\\VoVIP.dll @" + std::to_string(constants::kVoVipDllBlock),
      "bytes D6\\Glint_install.exe @" + std::to_string(constants::kGlintBlock),
      "bytes D7\\Kelvora.exe @" + std::to_string(constants::kKelvoraExeBlock),
      "bytes D8\\VoConfig\\config.ini @" + std::to_string(constants::kConfigIniBlock),
  };
  std::vector<std::string> ops;
  std::string target;
  for (const Call& c : rt.calls()) {
    if (c.op == Op::kFileExists || c.op == Op::kMakeDirectory || c.op == Op::kWriteBytes) {
      ops.push_back(c.ToString());
    }
    if (c.op == Op::kShortcut) {
      target = c.target;
    }
  }
  EXPECT_EQ(ops, expected);
  EXPECT_EQ(target, "D9\\Kelvora.exe");
  EXPECT_EQ(rt.TextReads(kInstallDirEdit, prop::kEditText), 10);
}

}  // namespace
}  // namespace kv
