// OnBrowseClick: the folder browser's result followed by "\VoVIP" replaces the field's
// text; no result leaves it alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/constants.h"
#include "installer/routines.h"
#include "installer/unit_ids.h"
#include "tests/unit/support/recording_runtime.h"

namespace kv {
namespace {

const std::string kBrowse = "browse \xD1\xA1\xD4\xF1\xB0\xB2\xD7\xB0\xC4\xBF\xC2\xBC folders";

TEST(BrowseDirChoiceTest, ChosenFolderPlusVoVipReplacesTheField) {
  UseZeroFilledConstants();
  static const struct {
    const char* label;
    Text chosen;
    const char* written;  // null: no write
  } cases[] = {
      {"folder", Text("D:\\Games"), "D:\\Games\\VoVIP"},
      {"drive root keeps its backslash", Text("D:\\"), "D:\\\\VoVIP"},
      {"folder already named VoVIP", Text("C:\\VoVIP"), "C:\\VoVIP\\VoVIP"},
      {"spaces and CJK bytes as they are", Text("C:\\My \xCE\xC4\xBC\xFE"),
       "C:\\My \xCE\xC4\xBC\xFE\\VoVIP"},
      {"cancel", Text(), nullptr},
      {"empty result", Text(""), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    RecordingRuntime rt;
    rt.script().texts[{kInstallDirEdit, prop::kEditText}] = Text("typed");
    rt.script().browse_result = c.chosen;
    SetCurrentRuntime(&rt);
    OnBrowseClick();
    SetCurrentRuntime(nullptr);
    std::vector<std::string> expected = {kBrowse};
    if (c.written != nullptr) {
      expected.push_back("write text 1601000D.8=" + std::string(c.written));
    }
    // The field is never read, and nothing but the field is written.
    EXPECT_EQ(rt.Lines(), expected);
    const Text field = rt.script().texts[{kInstallDirEdit, prop::kEditText}];
    EXPECT_EQ(field, Text(c.written != nullptr ? c.written : "typed"));
  }
}

}  // namespace
}  // namespace kv
