// The stored setup window template: its layout to the last byte, reading and writing it
// back, the reader's operations, and damaged segments.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "installer/routines.h"
#include "installer/unit_ids.h"
#include "platform/font_record.h"
#include "platform/property_block.h"
#include "platform/skin_record.h"
#include "platform/window_template.h"

namespace kv {
namespace {

std::vector<std::uint8_t> ReadTemplate() {
  std::ifstream in(KV_WINDOW_TEMPLATE_BIN_PATH, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const WindowRecord& SetupWindowOf(const Decoded<WindowTemplate>& load) { return load->windows.at(0); }

TEST(WindowTemplateTest, LayoutMatchesTheItemTable) {
  const std::vector<std::uint8_t> bytes = ReadTemplate();
  ASSERT_EQ(bytes.size(), 29298u);
  const Decoded<WindowTemplate> load = LoadWindowTemplate(bytes);
  ASSERT_TRUE(load);
  ASSERT_EQ(load->windows.size(), 1u);
  const WindowRecord& w = SetupWindowOf(load);
  EXPECT_EQ(w.id, kSetupWindow);
  EXPECT_EQ(w.slot, 0x024CED90u);
  EXPECT_EQ(w.word_a, 0x025B5458u);
  EXPECT_EQ(w.word_b, 0x19010003u);
  EXPECT_TRUE(w.text1.empty());
  EXPECT_TRUE(w.text2.empty());

  static const struct {
    std::uint32_t id, offset, length, s, property_data;
  } cases[] = {
      {0x06010000, 0, 111, 26, 0},          {0x16010050, 115, 248, 35, 136},
      {0x16010011, 367, 2010, 35, 1898},    {0x1601000F, 2381, 1269, 33, 1151},
      {0x1601000E, 3654, 2229, 37, 2107},   {0x1601000D, 5887, 272, 35, 160},
      {0x1601000C, 6163, 247, 33, 137},     {0x1601000B, 6414, 1496, 33, 1378},
      {0x1601000A, 7914, 6659, 35, 6547},   {0x16010009, 14577, 252, 33, 142},
      {0x16010008, 14833, 1271, 33, 1153},  {0x16010007, 16108, 270, 35, 150},
      {0x16010006, 16382, 245, 33, 135},    {0x16010005, 16631, 5749, 35, 5601},
      {0x16010002, 22384, 6754, 33, 6644},
  };
  ASSERT_EQ(w.items.size(), std::size(cases));
  std::size_t item_bytes = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const UnitRecord& u = w.items[i];
    EXPECT_EQ(w.item_ids[i], cases[i].id);
    EXPECT_EQ(u.id, cases[i].id);
    EXPECT_EQ(u.item_offset, cases[i].offset);
    EXPECT_EQ(u.item_length, cases[i].length);
    EXPECT_EQ(u.name_end, cases[i].s);
    EXPECT_EQ(u.property_data.size(), cases[i].property_data);
    EXPECT_EQ(u.item_offset, item_bytes) << "items lie back to back";
    item_bytes += 4 + u.item_length;
  }
  // The ItemBlock holds its two tables and the items, nothing else; the segment ends after
  // the one window record (the load fails on anything left over).
  EXPECT_EQ(120 + item_bytes, 29262u);
  EXPECT_EQ(12 + 8 + 8 + 4 + 4 + 120 + item_bytes, bytes.size());
}

TEST(WindowTemplateTest, UnitRecordsAsStored) {
  const std::vector<std::uint8_t> bytes = ReadTemplate();
  const Decoded<WindowTemplate> load = LoadWindowTemplate(bytes);
  ASSERT_TRUE(load);
  const WindowRecord& w = SetupWindowOf(load);
  static const struct {
    std::uint32_t id, type_word;
    std::int32_t left, top, width, height;
    std::uint32_t parent, flags;
  } cases[] = {
      {0x06010000, kTypeWordWindow, 50, 50, 694, 410, 0, 1},
      {kDesktopShortcutCheckBox, kTypeWordChoiceboxEx, 264, 135, 176, 24, kActionPanel, 0},
      {kInstallProgress, kTypeWordProgressbarEx, 144, 62, 416, 24, kActionPanel, 0},
      {kInstallButton, kTypeWordButtonEx, 224, 62, 232, 48, kActionPanel, 0},
      {kBrowseButton, kTypeWordSuperbuttonEx, 547, 24, 32, 32, kActionPanel, 0},
      {kInstallDirEdit, kTypeWordEditboxEx, 160, 25, 384, 30, kActionPanel, 0},
      {kInstallDirLabel, kTypeWordLabelEx, 78, 24, 80, 32, kActionPanel, 0},
      {kCustomInstallButton, kTypeWordButtonEx, 560, 136, 120, 24, kActionPanel, 0},
      {kLogoPicture, kTypeWordPictureEx, 306, 31, 81, 81, 0, 0},
      {kTaglineLabel, kTypeWordLabelEx, 170, 184, 344, 48, 0, 0},
      {kQuickInstallButton, kTypeWordButtonEx, 224, 42, 232, 48, kActionPanel, 0},
      {kAgreeCheckBox, kTypeWordChoiceboxEx, 16, 136, 224, 24, kActionPanel, 0},
      {kProductTitleLabel, kTypeWordLabelEx, 166, 96, 352, 88, 0, 0},
      {kActionPanel, kTypeWordMinutesboxEx, 0, 240, 696, 170, 0, 0},
      {kWindowSkin, kTypeWordWindowEx, 0, 0, 48, 48, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.id);
    const UnitRecord* u = load->FindItem(kSetupWindow, c.id);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->type_word, c.type_word);
    EXPECT_EQ(u->left, c.left);
    EXPECT_EQ(u->top, c.top);
    EXPECT_EQ(u->width, c.width);
    EXPECT_EQ(u->height, c.height);
    EXPECT_EQ(u->parent, c.parent);
    EXPECT_EQ(u->flags, c.flags);
    EXPECT_EQ(u->tab_order, 0);
    EXPECT_EQ(u->binding_source, 0u);
    EXPECT_TRUE(u->comment.empty());
    EXPECT_TRUE(u->tag.empty());
    EXPECT_EQ(u->cursor, (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(u->children.size(), c.id == kActionPanel ? 9u : 0u);
  }
  EXPECT_EQ(load->FindItem(kSetupWindow, kActionPanel)->children,
            (std::vector<std::uint32_t>{kDesktopShortcutCheckBox, kInstallProgress, kInstallButton,
                                        kBrowseButton, kInstallDirEdit, kInstallDirLabel,
                                        kCustomInstallButton, kQuickInstallButton, kAgreeCheckBox}));
  // "按钮EX3" in code page 936.
  EXPECT_EQ(load->FindItem(kSetupWindow, kInstallButton)->name, "\xB0\xB4\xC5\xA5" "EX3");
  EXPECT_TRUE(w.items[0].name.empty());
}

TEST(WindowTemplateTest, FindItemAndBindings) {
  const std::vector<std::uint8_t> bytes = ReadTemplate();
  const Decoded<WindowTemplate> load = LoadWindowTemplate(bytes);
  ASSERT_TRUE(load);
  const WindowTemplate& t = *load;
  const UnitRecord* window = t.FindItem(kSetupWindow, 0);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->id, 0x06010000u);
  EXPECT_EQ(t.FindItem(kSetupWindow, 0x06010000), window);
  EXPECT_TRUE(window->property_data.empty());
  EXPECT_EQ(t.FindItem(kSetupWindow, 0x16019999), nullptr);
  EXPECT_EQ(t.FindItem(0x52010002, 0), nullptr);
  EXPECT_EQ(t.FindWindowRecord(0x52010002), nullptr);

  static const struct {
    std::uint32_t item;
    Routine routine;
  } cases[] = {
      {0, &OnSetupWindowEvent},
      {kQuickInstallButton, &OnQuickInstallClick},
      {kInstallButton, &OnInstallClick},
      {kCustomInstallButton, &OnCustomInstallClick},
      {kAgreeCheckBox, &OnAgreeChanged},
      {kBrowseButton, &OnBrowseClick},
      {kDesktopShortcutCheckBox, nullptr},
      {kInstallDirEdit, nullptr},
      {kWindowSkin, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.item);
    const UnitRecord* u = t.FindItem(kSetupWindow, c.item);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(ResolveRoutine(BindingFor(*u, 0)), c.routine);
    EXPECT_EQ(u->bindings.size(), c.routine ? 1u : 0u);
    for (std::int32_t event : {1, 3, 4, 12, -1}) {
      EXPECT_EQ(BindingFor(*u, event), -1);
    }
  }
  UnitRecord none;
  none.bindings = {{0, -1}, {0, kRefOnInstallClick}};
  EXPECT_EQ(BindingFor(none, 0), -1) << "the first matching binding decides";
}

TEST(WindowTemplateTest, WritingWhatWasReadGivesTheSameBytes) {
  const std::vector<std::uint8_t> bytes = ReadTemplate();
  const Decoded<WindowTemplate> load = LoadWindowTemplate(bytes);
  ASSERT_TRUE(load);
  EXPECT_EQ(WriteWindowTemplate(*load), bytes);

  // Every property block, and every record inside it, reads to its end and writes back.
  int pictures = 0;
  for (const UnitRecord& u : SetupWindowOf(load).items) {
    SCOPED_TRACE(testing::Message() << std::hex << u.id);
    const UnitType type = UnitTypeFromWord(u.type_word);
    const Decoded<PropertyBlock> block = DecodePropertyBlock(u.property_data, type);
    ASSERT_TRUE(block);
    const std::vector<std::uint8_t> again = EncodePropertyBlock(*block);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), u.property_data.begin(),
                           u.property_data.end()));
    if (u.property_data.empty()) {
      continue;
    }
    EXPECT_TRUE(block->has_header);
    EXPECT_EQ(block->marker, kMarkerWord);
    EXPECT_EQ(block->owner_sub_container, 0);
    for (const PropertyValue& v : block->values) {
      SCOPED_TRACE(v.number);
      if (v.kind != PropKind::kCustom) {
        continue;
      }
      const CustomForm form = ClassifyCustom(v.bytes);
      if (form == CustomForm::kPng || form == CustomForm::kJpeg) {
        ++pictures;
      }
      if (form != CustomForm::kPackRecord) {
        continue;
      }
      std::vector<std::uint8_t> encoded;
      std::vector<SkinRecord> skins;
      if (const Decoded<FontRecord> font = DecodeFontRecord(v.bytes)) {
        encoded = EncodeFontRecord(*font);
      } else if (const Decoded<SkinRecord> skin = DecodeSkinRecord(v.bytes)) {
        encoded = EncodeSkinRecord(*skin);
        skins.push_back(*skin);
      } else {
        const Decoded<CaptionButtonSkins> caps = DecodeCaptionButtonSkins(v.bytes);
        ASSERT_TRUE(caps);
        encoded = EncodeCaptionButtonSkins(*caps);
        skins.assign(caps->records.begin(), caps->records.end());
      }
      EXPECT_TRUE(std::equal(encoded.begin(), encoded.end(), v.bytes.begin(), v.bytes.end()));
      for (const SkinRecord& s : skins) {
        EXPECT_EQ(s.b, s.a - 4);
        EXPECT_EQ(s.c, s.d + 4);
        EXPECT_EQ(s.t1, s.t2 + 4);
        for (const SkinEntry& e : s.entries) {
          pictures += e.form == LookForm::kPicture ? 1 : 0;
        }
      }
    }
  }
  EXPECT_EQ(pictures, 33);
}

// Offsets in the stored segment.
constexpr std::size_t kKeyBytes = 0, kText1 = 20, kItemCount = 28, kItemBlock = 32;
constexpr std::size_t kTables = 36;         // the ItemBlock's first byte
constexpr std::size_t kItems = kTables + 120;  // item 0's length field
constexpr std::size_t kPanelItem = kItems + 16631;
constexpr std::size_t kLastItem = kItems + 22384;

void Put(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
  std::memcpy(&b[at], &v, 4);
}
std::int32_t Get(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::int32_t v;
  std::memcpy(&v, &b[at], 4);
  return v;
}

TEST(WindowTemplateTest, DamagedSegmentsFailCleanly) {
  const std::vector<std::uint8_t> good = ReadTemplate();
  ASSERT_EQ(good.size(), 29298u);
  using Edit = void (*)(std::vector<std::uint8_t>&);
  static const struct {
    const char* what;
    Edit edit;
    DecodeError error;
  } cases[] = {
      {"zero-length template", [](auto& b) { b.clear(); }, DecodeError::kTruncated},
      {"cut inside the key block", [](auto& b) { b.resize(10); }, DecodeError::kBadLength},
      {"cut inside the window record", [](auto& b) { b.resize(26); }, DecodeError::kTruncated},
      {"cut before the item count", [](auto& b) { b.resize(28); }, DecodeError::kTruncated},
      {"cut inside the ItemBlock", [](auto& b) { b.resize(b.size() - 1); },
       DecodeError::kBadLength},
      {"key block too long", [](auto& b) { Put(b, kKeyBytes, 16); }, DecodeError::kBadLength},
      {"key block not whole keys", [](auto& b) { Put(b, kKeyBytes, 7); },
       DecodeError::kBadLength},
      {"key block negative", [](auto& b) { Put(b, kKeyBytes, -8); }, DecodeError::kBadLength},
      {"text 1 too long", [](auto& b) { Put(b, kText1, 0x7FFFFFFF); }, DecodeError::kBadLength},
      {"ItemBlock one byte too long", [](auto& b) { Put(b, kItemBlock, 29263); },
       DecodeError::kBadLength},
      {"item count past the ItemBlock", [](auto& b) { Put(b, kItemCount, 0x20000000); },
       DecodeError::kBadLength},
      {"item count negative", [](auto& b) { Put(b, kItemCount, -1); }, DecodeError::kBadLength},
      {"item offset past the ItemBlock", [](auto& b) { Put(b, kTables + 60 + 4, 0x7FFFFFF0); },
       DecodeError::kBadLength},
      {"last item one byte too long", [](auto& b) { Put(b, kLastItem, 6755); },
       DecodeError::kBadLength},
      {"item length negative", [](auto& b) { Put(b, kItems, -1); }, DecodeError::kBadLength},
      {"child count past the item", [](auto& b) { Put(b, kPanelItem + 4 + 35 + 28, 100000); },
       DecodeError::kBadItem},
      {"window item shorter than its fields", [](auto& b) { Put(b, kItems, 30); },
       DecodeError::kBadItem},
      {"a byte after the last window", [](auto& b) { b.push_back(0); }, DecodeError::kBadLength},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> b = good;
    c.edit(b);
    const Decoded<WindowTemplate> load = LoadWindowTemplate(b);
    EXPECT_FALSE(load);
    EXPECT_EQ(load.error(), c.error);
    EXPECT_LE(load.offset(), b.size());
  }
  EXPECT_EQ(Get(good, kItemBlock), 29262);
}

TEST(WindowTemplateTest, EveryTruncatedPrefixFails) {
  const std::vector<std::uint8_t> good = ReadTemplate();
  for (std::size_t n = 0; n < good.size(); ++n) {
    const Decoded<WindowTemplate> load = LoadWindowTemplate(std::span(good).first(n));
    ASSERT_FALSE(load) << n;
  }
}

TEST(WindowTemplateTest, MenuItemsReadAndWriteBack) {
  WindowTemplate t;
  WindowRecord& w = t.windows.emplace_back();
  w.id = 0x52010002;
  UnitRecord& window = w.items.emplace_back();
  window.id = 0x06010000;
  window.type_word = kTypeWordWindow;
  window.flags = 1;
  UnitRecord& menu = w.items.emplace_back();
  menu.id = 0x26010001;
  menu.is_menu = true;
  menu.name = "menu";
  menu.flags = 5;
  menu.caption = "Open";
  menu.bindings = {{0, 3}};
  for (UnitRecord& u : w.items) {
    w.item_ids.push_back(u.id);
  }
  const std::vector<std::uint8_t> bytes = WriteWindowTemplate(t);
  const Decoded<WindowTemplate> load = LoadWindowTemplate(bytes);
  ASSERT_TRUE(load);
  const UnitRecord* m = load->FindItem(0x52010002, 0x26010001);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->is_menu);
  EXPECT_EQ(m->caption, "Open");
  EXPECT_EQ(m->flags, 5u);
  EXPECT_EQ(BindingFor(*m, 0), 3);
  EXPECT_EQ(WriteWindowTemplate(*load), bytes);
}

}  // namespace
}  // namespace kv
