// The agreement switch and the move into the directory choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/routines.h"
#include "installer/unit_ids.h"
#include "tests/unit/support/recording_runtime.h"

namespace kv {
namespace {

class PanelStatesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentRuntime(&rt_); }
  void TearDown() override { SetCurrentRuntime(nullptr); }

  void SetAgree(std::int32_t state) {
    rt_.script().ints[{kAgreeCheckBox, prop::kChoiceChecked}] = state;
  }

  RecordingRuntime rt_;
};

TEST_F(PanelStatesTest, AgreeChangedWritesTheThreeButtonsInOrder) {
  static const struct {
    std::int32_t state;
    int disabled;
  } cases[] = {{1, 0}, {0, 1}, {1, 0}, {0, 1}, {0, 1}, {2, 0}};  // toggling, repeated
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    rt_.ClearCalls();
    SetAgree(c.state);
    OnAgreeChanged();
    const std::string d = std::to_string(c.disabled);
    EXPECT_EQ(rt_.Lines(), (std::vector<std::string>{
                               "read 16010007.10",
                               "write 16010008.15=" + d,
                               "write 1601000B.15=" + d,
                               "write 1601000F.15=" + d,
                           }));
    for (const Call& call : rt_.calls()) {
      EXPECT_EQ(call.window, kSetupWindow);
    }
  }
}

TEST_F(PanelStatesTest, CustomInstallMakesSixWritesAndRepeatsThemAlike) {
  const std::vector<std::string> expected = {
      "write 16010008.12=0", "write 1601000B.12=0", "write 1601000C.15=1",
      "write 1601000F.12=1", "write 1601000D.21=1", "write 1601000E.19=1",
  };
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    rt_.ClearCalls();
    OnCustomInstallClick();
    EXPECT_EQ(rt_.Lines(), expected);
  }
}

TEST_F(PanelStatesTest, UntickedBeforeCustomInstallLeavesTheInstallButtonDisabled) {
  SetAgree(0);
  OnAgreeChanged();
  SetAgree(1);
  OnAgreeChanged();
  OnCustomInstallClick();
  // The hidden button's disabled value followed the box; the move leaves it alone.
  EXPECT_EQ(rt_.IntWrites(kInstallButton, prop::kButtonDisabled),
            (std::vector<std::int32_t>{1, 0}));
  const auto& ints = rt_.script().ints;
  EXPECT_EQ(ints.at({kInstallButton, prop::kButtonDisabled}), 0);
  EXPECT_EQ(ints.at({kInstallButton, prop::kButtonVisible}), 1);
}

}  // namespace
}  // namespace kv
