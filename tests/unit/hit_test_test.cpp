#include "platform/hit_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kv {
namespace {

// The setup window's shape: a skin over the whole window, a panel at 0,240 two pixels
// wider than the window, and inside it two buttons that share a place (one shown, one
// hidden) and a check box; a label on the window above the panel.
enum { kSkin, kPanel, kHiddenButton, kShownButton, kCheck, kLabel };
std::vector<HitNode> Window() {
  return {
      {-1, {0, 0, 694, 410}, true, true},       // kSkin
      {kSkin, {0, 240, 696, 170}, true, true},  // kPanel (inside the skin for the test)
      {kPanel, {224, 62, 232, 48}, false, true}, {kPanel, {224, 42, 232, 48}, true, true},
      {kPanel, {16, 136, 224, 24}, true, true},  {-1, {170, 184, 344, 48}, true, true},
  };
}

TEST(HitTest, FrontmostShownEnabledUnitIsHit) {
  std::vector<HitNode> nodes = Window();
  static const struct {
    const char* what;
    int x, y;
    int hit;
  } cases[] = {
      {"overlap of a hidden and a shown button: the shown one", 300, 300, kShownButton},
      {"the hidden button's own part: the panel beneath", 300, 345, kPanel},
      {"check box in the panel", 20, 380, kCheck},
      {"label on the window", 200, 200, kLabel},
      {"skin where nothing else lies", 5, 5, kSkin},
      {"last column of the window", 693, 300, kPanel},
      {"panel part past the window's right edge", 694, 300, -1},
      {"below the window", 10, 410, -1},
      {"left of the window", -1, 300, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HitTest(nodes, 694, 410, c.x, c.y), c.hit);
  }
}

TEST(HitTest, DisabledAndHiddenUnitsAndTheirContentsLetThePointThrough) {
  static const struct {
    const char* what;
    int change;  // index of the unit changed
    bool visible, enabled;
    int x, y;
    int hit;
  } cases[] = {
      {"disabled button: the panel beneath", kShownButton, true, false, 300, 300, kPanel},
      {"hidden button: the panel beneath", kShownButton, false, true, 300, 300, kPanel},
      {"hidden panel hides the check box inside", kPanel, false, true, 20, 380, kSkin},
      {"disabled panel: nothing inside is hit", kPanel, true, false, 20, 380, kSkin},
      {"hidden skin: nothing on it is hit", kSkin, false, true, 20, 380, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<HitNode> nodes = Window();
    nodes[c.change].visible = c.visible;
    nodes[c.change].enabled = c.enabled;
    EXPECT_EQ(HitTest(nodes, 694, 410, c.x, c.y), c.hit);
  }
  std::vector<HitNode> nodes = Window();
  nodes[kPanel].visible = false;
  EXPECT_FALSE(IsShown(nodes, kCheck));
  EXPECT_TRUE(IsShown(nodes, kLabel));
}

TEST(HitTest, RectanglesAreClippedByContainersAndTheWindow) {
  std::vector<HitNode> nodes = Window();
  const HitRect check = AbsoluteRect(nodes, kCheck);
  EXPECT_EQ(check.left, 16);
  EXPECT_EQ(check.top, 376);
  const HitRect panel = VisibleRect(nodes, kPanel, 694, 410);
  EXPECT_EQ(panel.left, 0);
  EXPECT_EQ(panel.top, 240);
  EXPECT_EQ(panel.width, 694);
  EXPECT_EQ(panel.height, 170);
  // A unit reaching past its container is cut at the container's edge.
  nodes.push_back({kPanel, {680, 10, 40, 20}, true, true});
  EXPECT_EQ(VisibleRect(nodes, 6, 694, 410).width, 14);
  EXPECT_EQ(HitTest(nodes, 694, 410, 693, 255), 6);
}

TEST(PaintOrder, FirstStoredIsTopmostWithinItsContainer) {
  // Stored order of the setup window (identifiers shortened): panel 5 holds nine units.
  const std::vector<StackItem> stored = {
      {0x50, 5}, {0x11, 5}, {0x0F, 5}, {0x0E, 5}, {0x0D, 5}, {0x0C, 5}, {0x0B, 5},
      {0x0A, 0}, {0x09, 0}, {0x08, 5}, {0x07, 5}, {0x06, 0}, {0x05, 0}, {0x02, 0},
  };
  const std::vector<int> order = PaintOrder(stored);
  // Back to front: skin, panel, the panel's units from the last stored to the first, then
  // the title label, the tagline and the logo.
  const std::vector<int> expected = {13, 12, 10, 9, 6, 5, 4, 3, 2, 1, 0, 11, 8, 7};
  EXPECT_EQ(order, expected);
}

TEST(PaintOrder, BrokenContainersStillPaintEveryUnitOnce) {
  static const struct {
    const char* what;
    std::vector<StackItem> stored;
  } cases[] = {
      {"unknown container", {{1, 99}, {2, 0}}},
      {"own container", {{1, 1}, {2, 0}}},
      {"loop", {{1, 2}, {2, 1}, {3, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> order = PaintOrder(c.stored);
    std::sort(order.begin(), order.end());
    std::vector<int> all(c.stored.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
      all[i] = static_cast<int>(i);
    }
    EXPECT_EQ(order, all);
  }
}

}  // namespace
}  // namespace kv
