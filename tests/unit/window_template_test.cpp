// The stored setup window template: its layout to the last byte, reading and writing it
// back, the reader's operations, and damaged segments.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "installer/routines.h"
#include "installer/unit_ids.h"
#include "platform/font_record.h"
#include "platform/property_block.h"
#include "platform/skin_record.h"
#include "platform/window_template.h"
#include "tests/unit/support/exact_copy.h"

namespace kv {
namespace {

std::vector<std::uint8_t> ReadTemplate() {
  std::ifstream in(KV_WINDOW_TEMPLATE_BIN_PATH, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const WindowRecord& SetupWindowOf(const Decoded<WindowTemplate>& load) {
  return load->windows.at(0);
}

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
      {0x06010000, 0, 111, 26, 0},         {0x16010050, 115, 248, 35, 136},
      {0x16010011, 367, 2010, 35, 1898},   {0x1601000F, 2381, 1269, 33, 1151},
      {0x1601000E, 3654, 2229, 37, 2107},  {0x1601000D, 5887, 272, 35, 160},
      {0x1601000C, 6163, 247, 33, 137},    {0x1601000B, 6414, 1496, 33, 1378},
      {0x1601000A, 7914, 6659, 35, 6547},  {0x16010009, 14577, 252, 33, 142},
      {0x16010008, 14833, 1271, 33, 1153}, {0x16010007, 16108, 270, 35, 150},
      {0x16010006, 16382, 245, 33, 135},   {0x16010005, 16631, 5749, 35, 5601},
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
  EXPECT_EQ(
      load->FindItem(kSetupWindow, kActionPanel)->children,
      (std::vector<std::uint32_t>{kDesktopShortcutCheckBox, kInstallProgress, kInstallButton,
                                  kBrowseButton, kInstallDirEdit, kInstallDirLabel,
                                  kCustomInstallButton, kQuickInstallButton, kAgreeCheckBox}));
  // "按钮EX3" in code page 936.
  EXPECT_EQ(load->FindItem(kSetupWindow, kInstallButton)->name,
            "\xB0\xB4\xC5\xA5"
            "EX3");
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
    EXPECT_TRUE(
        std::equal(again.begin(), again.end(), u.property_data.begin(), u.property_data.end()));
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
constexpr std::size_t kTables = 36;            // the ItemBlock's first byte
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

// The reader that refuses a damaged segment, as the runtime meets them: the template, a
// unit's property block, or a font or skin record in one of its custom values.
enum class Reader { kNone, kTemplate, kPropertyBlock, kFont, kSkin, kCaptionSkins };

struct Refusal {
  Reader reader = Reader::kNone;
  DecodeError error = DecodeError::kNone;
  std::size_t offset = 0;  // in the segment
};

using RecordReaders = std::map<std::pair<std::uint32_t, int>, Reader>;

// Which record reader each pack-record value of the stored template is for.
RecordReaders RecordReadersOf(ByteSpan segment) {
  RecordReaders readers;
  const Decoded<WindowTemplate> t = LoadWindowTemplate(segment);
  for (const UnitRecord& u : t->windows.at(0).items) {
    const Decoded<PropertyBlock> block =
        DecodePropertyBlock(u.property_data, UnitTypeFromWord(u.type_word));
    for (const PropertyValue& v : block->values) {
      if (ClassifyCustom(v.bytes) != CustomForm::kPackRecord) {
        continue;
      }
      readers[{u.id, v.number}] = DecodeFontRecord(v.bytes)   ? Reader::kFont
                                  : DecodeSkinRecord(v.bytes) ? Reader::kSkin
                                                              : Reader::kCaptionSkins;
    }
  }
  return readers;
}

// Reads `segment` as far down as the runtime does; the first refusal, or kNone.
Refusal ReadToTheLastRecord(ByteSpan segment, const RecordReaders& readers) {
  const auto at = [&](ByteSpan part, const auto& result) {
    return static_cast<std::size_t>(part.data() - segment.data()) + result.offset();
  };
  const Decoded<WindowTemplate> t = LoadWindowTemplate(segment);
  if (!t) {
    return {Reader::kTemplate, t.error(), t.offset()};
  }
  for (const UnitRecord& u : t->windows.at(0).items) {
    const Decoded<PropertyBlock> block =
        DecodePropertyBlock(u.property_data, UnitTypeFromWord(u.type_word));
    if (!block) {
      return {Reader::kPropertyBlock, block.error(), at(u.property_data, block)};
    }
    for (const PropertyValue& v : block->values) {
      const auto reader = readers.find({u.id, v.number});
      if (reader == readers.end()) {
        continue;
      }
      DecodeFailure failure;
      switch (reader->second) {
        case Reader::kFont: failure = DecodeFontRecord(v.bytes).failure(); break;
        case Reader::kSkin: failure = DecodeSkinRecord(v.bytes).failure(); break;
        default: failure = DecodeCaptionButtonSkins(v.bytes).failure(); break;
      }
      if (failure.error != DecodeError::kNone) {
        return {reader->second, failure.error,
                static_cast<std::size_t>(v.bytes.data() - segment.data()) + failure.offset};
      }
    }
  }
  return {};
}

TEST(WindowTemplateTest, DamagedSegmentsStopWhereTheDamageIs) {
  const std::vector<std::uint8_t> good = ReadTemplate();
  ASSERT_EQ(good.size(), 29298u);
  const RecordReaders readers = RecordReadersOf(good);
  ASSERT_EQ(readers.size(), 19u);  // 10 fonts, 8 skins, the caption buttons' skins
  ASSERT_EQ(ReadToTheLastRecord(good, readers).reader, Reader::kNone);

  // Fields of the stored segment the damages hit (the item table gives the items' places).
  constexpr std::size_t kCheckBoxItem = 271;     // DesktopShortcutCheckBox's length field
  constexpr std::size_t kCheckBoxFont = 434;     // its property 12, a FontRecord
  constexpr std::size_t kProgressSkin = 671;     // InstallProgress's property 12
  constexpr std::size_t kQuickItem = 14993;      // QuickInstallButton's first byte
  constexpr std::size_t kQuickProps = 15111;     // and its PropertyBlock
  constexpr std::size_t kTitleItem = 16538;      // ProductTitleLabel's length field
  constexpr std::size_t kTitlePropsEnd = 16787;  // the end of its PropertyBlock
  constexpr std::size_t kCaptionSkins = 22994;   // WindowSkin's property 14
  constexpr std::size_t kWindowFont = 27089;     // WindowSkin's property 24, escaped face
  using Edit = void (*)(std::vector<std::uint8_t>&);
  static const struct {
    const char* what;
    Edit edit;
    Reader reader;
    DecodeError error;
    std::size_t offset;
  } cases[] = {
      // The top level and the ItemBlock.
      {"zero-length template", [](auto& b) { b.clear(); }, Reader::kTemplate,
       DecodeError::kTruncated, 0},
      {"cut inside the key block", [](auto& b) { b.resize(10); }, Reader::kTemplate,
       DecodeError::kBadLength, 0},
      {"cut inside the window record", [](auto& b) { b.resize(26); }, Reader::kTemplate,
       DecodeError::kTruncated, 24},
      {"cut before the item count", [](auto& b) { b.resize(28); }, Reader::kTemplate,
       DecodeError::kTruncated, 28},
      {"cut inside the ItemBlock", [](auto& b) { b.resize(b.size() - 1); }, Reader::kTemplate,
       DecodeError::kBadLength, kItemBlock},
      // Two windows: the second window's words are the first's texts, its text 1 the 15
      // bytes after the item count, its text 2's count the bytes at 47.
      {"key block too long", [](auto& b) { Put(b, kKeyBytes, 16); }, Reader::kTemplate,
       DecodeError::kBadLength, 47},
      {"key block not whole keys", [](auto& b) { Put(b, kKeyBytes, 7); }, Reader::kTemplate,
       DecodeError::kBadLength, kKeyBytes},
      {"key block negative", [](auto& b) { Put(b, kKeyBytes, -8); }, Reader::kTemplate,
       DecodeError::kBadLength, kKeyBytes},
      {"text 1 too long", [](auto& b) { Put(b, kText1, 0x7FFFFFFF); }, Reader::kTemplate,
       DecodeError::kBadLength, kText1},
      {"ItemBlock one byte too long", [](auto& b) { Put(b, kItemBlock, 29263); }, Reader::kTemplate,
       DecodeError::kBadLength, kItemBlock},
      {"item count past the ItemBlock", [](auto& b) { Put(b, kItemCount, 0x20000000); },
       Reader::kTemplate, DecodeError::kBadLength, kTables},
      {"item count negative", [](auto& b) { Put(b, kItemCount, -1); }, Reader::kTemplate,
       DecodeError::kBadLength, kItemCount},
      {"item offset past the ItemBlock", [](auto& b) { Put(b, kTables + 60 + 4, 0x7FFFFFF0); },
       Reader::kTemplate, DecodeError::kBadLength, kTables + 60 + 4},
      {"last item one byte too long", [](auto& b) { Put(b, kLastItem, 6755); }, Reader::kTemplate,
       DecodeError::kBadLength, kLastItem},
      {"item length negative", [](auto& b) { Put(b, kItems, -1); }, Reader::kTemplate,
       DecodeError::kBadLength, kItems},
      {"a byte after the last window", [](auto& b) { b.push_back(0); }, Reader::kTemplate,
       DecodeError::kBadLength, 29298},
      // Inside items.
      {"child count past the item", [](auto& b) { Put(b, kPanelItem + 4 + 35 + 28, 100000); },
       Reader::kTemplate, DecodeError::kBadItem, kPanelItem + 4 + 35 + 28},
      // 30 bytes hold the window item's fields up to its object slot, not its left.
      {"window item shorter than its fields", [](auto& b) { Put(b, kItems, 30); },
       Reader::kTemplate, DecodeError::kBadItem, kItems + 4 + 26 + 4},
      {"a name running past its item", [](auto& b) { Put(b, kCheckBoxItem, 30); },
       Reader::kTemplate, DecodeError::kBadItem, kCheckBoxItem + 4 + 24},
      // QuickInstallButton: S = 33, no children, a 4-byte cursor and an empty tag.
      {"cursor count past the item", [](auto& b) { Put(b, kQuickItem + 33 + 32, 5000); },
       Reader::kTemplate, DecodeError::kBadItem, kQuickItem + 33 + 32},
      {"binding count past the item",
       [](auto& b) { Put(b, kQuickItem + 33 + 32 + 8 + 1 + 12, 100000); }, Reader::kTemplate,
       DecodeError::kBadItem, kQuickItem + 33 + 32 + 8 + 1 + 12},
      // Inside property blocks: QuickInstallButton's skin count after the header and the
      // 9 bytes of "极速安装"; ProductTitleLabel's last int32 cut, or a byte more.
      {"a custom count past its block", [](auto& b) { Put(b, kQuickProps + 12 + 9, 0x7FFFFFFF); },
       Reader::kPropertyBlock, DecodeError::kTruncated, kQuickProps + 12 + 9},
      {"an item one byte shorter", [](auto& b) { Put(b, kTitleItem, Get(b, kTitleItem) - 1); },
       Reader::kPropertyBlock, DecodeError::kTruncated, kTitlePropsEnd - 4},
      {"an item one byte longer", [](auto& b) { Put(b, kTitleItem, Get(b, kTitleItem) + 1); },
       Reader::kPropertyBlock, DecodeError::kTrailingBytes, kTitlePropsEnd},
      // Inside font records: magic, kind 9, the face up to the first "|" at 464.
      {"a font of another kind", [](auto& b) { Put(b, kCheckBoxFont + 12, 5); }, Reader::kFont,
       DecodeError::kNotFont, kCheckBoxFont + 12},
      {"a font's magic", [](auto& b) { b[kCheckBoxFont + 3] = 0xE1; }, Reader::kFont,
       DecodeError::kNotFont, kCheckBoxFont},
      {"a NUL in a face", [](auto& b) { b[kCheckBoxFont + 17] = 0; }, Reader::kFont,
       DecodeError::kBadFace, kCheckBoxFont + 17},
      {"a font's second separator", [](auto& b) { b[464 + 5] = 'x'; }, Reader::kFont,
       DecodeError::kBadSeparator, 464 + 5},
      {"an escaped face without its last ';'", [](auto& b) { b[kWindowFont + 16 + 27] = 'x'; },
       Reader::kFont, DecodeError::kBadFace, kWindowFont + 16},
      // Inside skin records (InstallProgress's: D at 699, its looks' counts and modes).
      {"a skin's entry list past the record", [](auto& b) { Put(b, kProgressSkin + 28, 100000); },
       Reader::kSkin, DecodeError::kTruncated, kProgressSkin + 28},
      {"an entry count past the list", [](auto& b) { Put(b, 1878, 1000); }, Reader::kSkin,
       DecodeError::kTruncated, 1878},
      {"a look of unknown mode", [](auto& b) { Put(b, 2233, 7); }, Reader::kSkin,
       DecodeError::kBadEntry, 2233},
      {"a picture-hash look with a picture in front", [](auto& b) { Put(b, 1794, -1); },
       Reader::kSkin, DecodeError::kBadEntry, 1794},
      {"a skin text count past the record", [](auto& b) { Put(b, 2431, 1000); }, Reader::kSkin,
       DecodeError::kTruncated, 2431},
      {"a skin of another kind", [](auto& b) { Put(b, kProgressSkin + 12, 9); }, Reader::kSkin,
       DecodeError::kNotSkin, kProgressSkin + 12},
      // The caption buttons' second record begins at 24018.
      {"the second caption record's kind", [](auto& b) { Put(b, 24018 + 12, 9); },
       Reader::kCaptionSkins, DecodeError::kNotSkin, 24018 + 12},
      {"a caption look of unknown mode", [](auto& b) { Put(b, kCaptionSkins + 206, 4); },
       Reader::kCaptionSkins, DecodeError::kBadEntry, kCaptionSkins + 206},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> b = good;
    c.edit(b);
    const Refusal refusal = ReadToTheLastRecord(ExactCopy(b), readers);
    EXPECT_EQ(refusal.reader, c.reader);
    EXPECT_EQ(refusal.error, c.error);
    EXPECT_EQ(refusal.offset, c.offset);
  }
  EXPECT_EQ(Get(good, kItemBlock), 29262);
}

TEST(WindowTemplateTest, EveryTruncatedPrefixFails) {
  const std::vector<std::uint8_t> good = ReadTemplate();
  for (std::size_t n = 0; n < good.size(); ++n) {
    const std::vector<std::uint8_t> prefix = ExactCopy(std::span(good).first(n));
    const Decoded<WindowTemplate> load = LoadWindowTemplate(prefix);
    ASSERT_FALSE(load) << n;
    ASSERT_LE(load.offset(), n);
  }
}

// Every cut inside an item, with the ItemBlock's and the item's lengths shortened to end at
// the cut, so that the reader walks into the item: a cut in the item's own fields fails the
// template there, a cut in its PropertyBlock fails the block.
TEST(WindowTemplateTest, EveryCutInsideAnItemFails) {
  const std::vector<std::uint8_t> good = ReadTemplate();
  const Decoded<WindowTemplate> stored = LoadWindowTemplate(good);
  ASSERT_TRUE(stored);
  const WindowRecord& window = stored->windows.at(0);
  for (std::size_t i = 0; i < window.items.size(); ++i) {
    const UnitRecord& item = window.items[i];
    SCOPED_TRACE(testing::Message() << std::hex << item.id);
    // The window item and this one, the second last in the segment.
    WindowTemplate two;
    two.windows.push_back(window);
    two.windows[0].items = {window.items[0]};
    if (i != 0) {
      two.windows[0].items.push_back(item);
    }
    two.windows[0].item_ids.clear();
    for (const UnitRecord& u : two.windows[0].items) {
      two.windows[0].item_ids.push_back(u.id);
    }
    const std::vector<std::uint8_t> whole = WriteWindowTemplate(two);
    const std::size_t tables = 8 * two.windows[0].items.size();
    const std::size_t length_at = kTables + tables + (i == 0 ? 0 : 4 + 111);
    const std::size_t first = length_at + 4;
    const std::size_t fields_end = whole.size() - item.property_data.size();
    ASSERT_EQ(static_cast<std::size_t>(Get(whole, length_at)), whole.size() - first);
    for (std::size_t n = first; n < whole.size(); ++n) {
      std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + n);
      Put(cut, kItemBlock, static_cast<std::int32_t>(n - kTables));
      Put(cut, length_at, static_cast<std::int32_t>(n - first));
      cut = ExactCopy(cut);
      const Decoded<WindowTemplate> load = LoadWindowTemplate(cut);
      if (n < fields_end) {
        ASSERT_FALSE(load) << n;
        ASSERT_EQ(load.error(), DecodeError::kBadItem) << n;
        ASSERT_GE(load.offset(), first) << n;
        ASSERT_LE(load.offset(), n) << n;
        continue;
      }
      ASSERT_TRUE(load) << n;
      const UnitRecord& read = load->windows[0].items.back();
      ASSERT_EQ(read.property_data.size(), n - fields_end);
      const Decoded<PropertyBlock> block =
          DecodePropertyBlock(read.property_data, UnitTypeFromWord(read.type_word));
      ASSERT_EQ(static_cast<bool>(block), n == fields_end) << n << " (only empty data is whole)";
      if (!block) {
        ASSERT_LE(block.offset(), read.property_data.size()) << n;
      }
    }
  }
}

// Every prefix of every font and skin record of the stored template, each in a buffer of
// exactly its size, fails.
TEST(WindowTemplateTest, EveryPrefixOfAStoredRecordFails) {
  const std::vector<std::uint8_t> good = ReadTemplate();
  const Decoded<WindowTemplate> stored = LoadWindowTemplate(good);
  ASSERT_TRUE(stored);
  const RecordReaders readers = RecordReadersOf(good);
  for (const UnitRecord& u : stored->windows.at(0).items) {
    const Decoded<PropertyBlock> block =
        DecodePropertyBlock(u.property_data, UnitTypeFromWord(u.type_word));
    for (const PropertyValue& v : block->values) {
      const auto reader = readers.find({u.id, v.number});
      if (reader == readers.end()) {
        continue;
      }
      SCOPED_TRACE(testing::Message() << std::hex << u.id << std::dec << " " << v.number);
      for (std::size_t n = 0; n < v.bytes.size(); ++n) {
        const std::vector<std::uint8_t> prefix = ExactCopy(v.bytes.first(n));
        DecodeFailure failure;
        switch (reader->second) {
          case Reader::kFont: failure = DecodeFontRecord(prefix).failure(); break;
          case Reader::kSkin: failure = DecodeSkinRecord(prefix).failure(); break;
          default: failure = DecodeCaptionButtonSkins(prefix).failure(); break;
        }
        ASSERT_NE(failure.error, DecodeError::kNone) << n;
        ASSERT_LE(failure.offset, n) << n;
      }
    }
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
