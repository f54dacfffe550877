// Decoded property values of the stored setup window, and the decoders on bad input.
#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "installer/unit_ids.h"
#include "platform/font_record.h"
#include "platform/picture_hash.h"
#include "platform/property_block.h"
#include "platform/skin_record.h"
#include "platform/window_template.h"
#include "tests/unit/support/exact_copy.h"

namespace kv {
namespace {

std::string Cp936(const std::string& utf8) {
  iconv_t cd = iconv_open("CP936", "UTF-8");
  std::string in = utf8, out(utf8.size() * 2 + 4, '\0');
  char* ip = in.data();
  char* op = out.data();
  std::size_t il = in.size(), ol = out.size();
  iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  out.resize(out.size() - ol);
  return out;
}

std::string Str(ByteSpan b) { return std::string(b.begin(), b.end()); }

class TemplateValuesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(KV_WINDOW_TEMPLATE_BIN_PATH, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    Decoded<WindowTemplate> load = LoadWindowTemplate(bytes_);
    ASSERT_TRUE(load);
    template_ = std::move(*load);
  }
  // The decoded value of property `number` of `unit`.
  PropertyValue Prop(UnitId unit, int number) {
    const UnitRecord* u = template_.FindItem(kSetupWindow, unit);
    EXPECT_NE(u, nullptr);
    const Decoded<PropertyBlock> block =
        DecodePropertyBlock(u->property_data, UnitTypeFromWord(u->type_word));
    EXPECT_TRUE(block);
    const PropertyValue* v = block->Find(number);
    EXPECT_NE(v, nullptr);
    return v ? *v : PropertyValue{};
  }
  SkinRecord Skin(UnitId unit, int number) {
    const Decoded<SkinRecord> s = DecodeSkinRecord(Prop(unit, number).bytes);
    EXPECT_TRUE(s);
    return s ? *s : SkinRecord{};
  }

  std::vector<std::uint8_t> bytes_;
  WindowTemplate template_;
};

TEST_F(TemplateValuesTest, Texts) {
  static const struct {
    UnitId unit;
    int number;
    const char* utf8;
  } cases[] = {
      {kProductTitleLabel, 8, "Kelvora"},
      {kTaglineLabel, 8, "免费 高速 稳定"},
      {kInstallDirLabel, 8, "安装目录:"},
      {kQuickInstallButton, 8, "极速安装"},
      {kCustomInstallButton, 8, "自定义安装"},
      {kInstallButton, 8, "安  装"},
      {kAgreeCheckBox, 8, "我已阅读并同意软件使用许可协议"},
      {kDesktopShortcutCheckBox, 8, "创建桌面快捷方式"},
      {kInstallDirEdit, 8, "C:\\VoVIP"},
      {kInstallDirEdit, 14, "*"},
      {kBrowseButton, 8, ""},
      {kActionPanel, 8, ""},
      {kWindowSkin, 33, "VoVPN-安装程序"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    const PropertyValue v = Prop(c.unit, c.number);
    EXPECT_EQ(v.kind, PropKind::kText);
    EXPECT_EQ(Str(v.bytes), Cp936(c.utf8));
  }
}

TEST_F(TemplateValuesTest, Fonts) {
  static const struct {
    UnitId unit;
    int number;
    const char* face;  // UTF-8; the escaped face is compared as UTF-16
    std::int32_t size, style, rendering, effect, effect_colour, effect_alpha;
  } cases[] = {
      {kDesktopShortcutCheckBox, 12, "微软雅黑 Light", 14, 0, 4, 0, 0, 185},
      {kInstallDirEdit, 19, "微软雅黑 Light", 14, 0, 4, 0, 0, 185},
      {kInstallDirLabel, 12, "微软雅黑 Light", 14, 0, 4, 0, 0, 185},
      {kAgreeCheckBox, 12, "微软雅黑 Light", 13, 0, 4, 0, 0, 185},
      {kQuickInstallButton, 10, "微软雅黑 Light", 14, 1, 4, 0, 0, 185},
      {kInstallButton, 10, "微软雅黑 Light", 14, 1, 4, 0, 0, 185},
      {kTaglineLabel, 12, "微软雅黑 Light", 14, 1, 4, 0, 0, 185},
      {kProductTitleLabel, 12, "微软雅黑 Light", 36, 1, 4, 0, 0, 185},
      {kCustomInstallButton, 10, "@华文楷体", 12, 1, 4, 0, 0, 185},
      {kWindowSkin, 24, nullptr, 12, 0, 6, 0x00030004, 0x00FFFFFF, 235},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.unit);
    const Decoded<FontRecord> f = DecodeFontRecord(Prop(c.unit, c.number).bytes);
    ASSERT_TRUE(f);
    if (c.face) {
      EXPECT_FALSE(f->face_is_utf16);
      EXPECT_EQ(f->face_cp936, Cp936(c.face));
    } else {
      EXPECT_EQ(f->stored_face, "&#UnicodeEX;&#23435;&#20307;");
      EXPECT_TRUE(f->face_is_utf16);
      EXPECT_EQ(f->face_utf16, u"宋体");
    }
    EXPECT_EQ(f->size, c.size);
    EXPECT_EQ(f->style, c.style);
    EXPECT_EQ(f->alpha, 254);
    EXPECT_EQ(f->rendering, c.rendering);
    EXPECT_EQ(f->effect_parameter, c.effect);
    EXPECT_EQ(f->effect_colour, c.effect_colour);
    EXPECT_EQ(f->effect_alpha, c.effect_alpha);
  }
  // No font stored: the pack's default.
  EXPECT_TRUE(Prop(kBrowseButton, 17).bytes.empty());
  EXPECT_TRUE(Prop(kActionPanel, 14).bytes.empty());
}

TEST_F(TemplateValuesTest, IntegersColoursAndStartStates) {
  static const struct {
    UnitId unit;
    int number;
    std::int32_t value;
  } cases[] = {
      {kProductTitleLabel, 13, 0x00FFFFFF},
      {kProductTitleLabel, 18, 0x00FF0000},
      {kProductTitleLabel, 19, 0x000000FF},
      {kProductTitleLabel, 9, 4},
      {kProductTitleLabel, 15, 1},
      {kInstallDirLabel, 13, 0x00606060},
      {kInstallDirLabel, 15, 0},
      {kAgreeCheckBox, 13, 0x00FF8800},
      {kAgreeCheckBox, 10, 1},
      {kDesktopShortcutCheckBox, 10, 1},
      {kInstallDirEdit, 21, 0},
      {kInstallDirEdit, 23, static_cast<std::int32_t>(0xFF000000)},
      {kInstallDirEdit, 24, 0x3C0088FF},
      {kInstallButton, 12, 0},
      {kQuickInstallButton, 12, 1},
      {kQuickInstallButton, 15, 0},
      {kBrowseButton, 19, 0},
      {kInstallProgress, 10, 100},
      {kInstallProgress, 13, 0},
      {kLogoPicture, 8, 1},
      {kActionPanel, 11, 0},
      {kWindowSkin, 9, static_cast<std::int32_t>(0x96808080)},
      {kWindowSkin, 10, static_cast<std::int32_t>(0x8CFFFFFF)},
      {kWindowSkin, 17, 1},
      {kWindowSkin, 16, 0},
      {kWindowSkin, 36, 18},
      {kWindowSkin, 31, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.unit << " " << std::dec << c.number);
    EXPECT_EQ(Prop(c.unit, c.number).integer, c.value);
  }
  // Class numbers: 4-byte custom values read as integers, not pictures or records.
  static const struct {
    UnitId unit;
    int number;
    std::int32_t value;
  } classes[] = {{kWindowSkin, 12, 100},
                 {kAgreeCheckBox, 11, 103},
                 {kDesktopShortcutCheckBox, 11, 103},
                 {kInstallDirEdit, 15, 107}};
  for (const auto& c : classes) {
    SCOPED_TRACE(c.value);
    const PropertyValue v = Prop(c.unit, c.number);
    EXPECT_EQ(ClassifyCustom(v.bytes), CustomForm::kInteger);
    EXPECT_EQ(CustomInteger(v.bytes), c.value);
  }
}

// Looks as letters: P picture, H hash, C colours, B bare picture, . none.
std::string Forms(const SkinRecord& s) {
  std::string out;
  for (const SkinEntry& e : s.entries) {
    out += ".PHCB"[static_cast<int>(e.form)];
  }
  return out;
}

TEST_F(TemplateValuesTest, SkinsLooksAndFills) {
  static const struct {
    UnitId unit;
    int number;
    const char* type_name;
    const char* forms;
  } cases[] = {
      {kQuickInstallButton, 9, "按钮", "PHHP...."},
      {kInstallButton, 9, "按钮", "PHHP...."},
      {kCustomInstallButton, 9, "按钮", "PHHH...."},
      {kInstallProgress, 12, "进度条", "P..PC..C"},
      {kBrowseButton, 16, "超级按钮", "...PPPPP"},
      {kLogoPicture, 13, "图片框", "...P"},
      {kActionPanel, 13, "选色板", "C.CPP..HCCCCH..HCCCCH..HCCCCHPPH"},
      {kWindowSkin, 11, "窗口", "C..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type_name);
    const SkinRecord s = Skin(c.unit, c.number);
    EXPECT_EQ(Forms(s), c.forms);
    EXPECT_EQ(Str(s.type_name), Cp936(c.type_name));
    EXPECT_TRUE(s.identifier.size() == 32 || s.identifier.size() == 36);
  }
  // Both buttons store the same skin; their looks 2 and 3 name look 1.
  EXPECT_EQ(Prop(kQuickInstallButton, 9).bytes.size(), Prop(kInstallButton, 9).bytes.size());
  const SkinRecord button = Skin(kQuickInstallButton, 9);
  EXPECT_EQ(button.entries[1].picture_hash, PictureHash(button.entries[0].picture));
  EXPECT_EQ(button.entries[0].descriptor.values[look::kGroup2], 5);

  const SkinRecord progress = Skin(kInstallProgress, 12);
  EXPECT_EQ(progress.entries[4].descriptor.values[look::kFillKind], 1);
  EXPECT_EQ(static_cast<std::uint32_t>(progress.entries[4].descriptor.values[look::kFillColour]),
            0xFF0088FFu);
  EXPECT_EQ(static_cast<std::uint32_t>(progress.entries[7].descriptor.values[look::kFillColour]),
            0xB4808080u);
  EXPECT_EQ(progress.entries[7].descriptor.values[look::kFlag14], -1);
  EXPECT_EQ(static_cast<std::uint32_t>(progress.entries[7].descriptor.values[16]), 0xAA808080u);

  const SkinRecord window = Skin(kWindowSkin, 11);
  const auto& w1 = window.entries[0].descriptor.values;
  EXPECT_EQ(w1[0], 2);
  EXPECT_EQ((std::array{w1[1], w1[2], w1[3], w1[4]}), (std::array{18, 14, 390, 243}));
  EXPECT_EQ(static_cast<std::uint32_t>(w1[look::kFillColour]), 0xFF0088FFu);
  EXPECT_EQ(Str(window.author), "1");
  EXPECT_EQ(Str(window.text4), "1");
  ASSERT_EQ(window.extra.size(), 76u);
  ByteReader extra(window.extra);
  const std::int32_t want[19] = {8, 7, 0, 0, 2, 30, 2, 2, 1, 1, 1, 1, 5, 30, 0, 2, 0, 0, 0};
  for (std::int32_t v : want) {
    std::int32_t got = 0;
    extra.ReadI32(&got);
    EXPECT_EQ(got, v);
  }
}

TEST_F(TemplateValuesTest, PanelLooksNameFramesByHashOnly) {
  const SkinRecord panel = Skin(kActionPanel, 13);
  ASSERT_EQ(panel.entries.size(), 32u);
  const std::uint32_t grey = PictureHash(panel.entries[3].picture);
  const std::uint32_t grey_blue = PictureHash(panel.entries[4].picture);
  EXPECT_NE(grey, grey_blue);
  for (int look : {8, 16, 24, 32}) {
    SCOPED_TRACE(look);
    EXPECT_EQ(panel.entries[look - 1].form, LookForm::kPictureHash);
    EXPECT_TRUE(panel.entries[look - 1].picture.empty());
    EXPECT_EQ(panel.entries[look - 1].picture_hash, grey);
  }
  for (int look : {13, 21, 29}) {
    SCOPED_TRACE(look);
    EXPECT_EQ(panel.entries[look - 1].form, LookForm::kPictureHash);
    EXPECT_EQ(panel.entries[look - 1].picture_hash, grey_blue);
  }
  const auto& l1 = panel.entries[0].descriptor.values;
  EXPECT_EQ(static_cast<std::uint32_t>(l1[look::kFillColour]), 0xFFFFFFFFu);
  const auto& l3 = panel.entries[2].descriptor.values;
  EXPECT_EQ(static_cast<std::uint32_t>(l3[look::kFillColour]), 0xE6ECECECu);
  EXPECT_EQ(static_cast<std::uint32_t>(l3[18]), 0xC3808080u);
  EXPECT_EQ(static_cast<std::uint32_t>(l3[19]), 0xB4ECECECu);
  const auto& l9 = panel.entries[8].descriptor.values;
  EXPECT_EQ(l9[0], 3);
  EXPECT_EQ((std::array{l9[5], l9[6], l9[7], l9[8]}), (std::array{61, 100, 48, 27}));
  EXPECT_EQ(static_cast<std::uint32_t>(l9[19]), 0xC4FF0000u);
  EXPECT_EQ(panel.entries[29].descriptor.values[look::kFlag14], 0);
  // The grey frame is one picture in every skin.
  EXPECT_EQ(PictureHash(Skin(kInstallProgress, 12).entries[3].picture), grey);
}

TEST_F(TemplateValuesTest, CaptionButtonRecords) {
  const Decoded<CaptionButtonSkins> caps = DecodeCaptionButtonSkins(Prop(kWindowSkin, 14).bytes);
  ASSERT_TRUE(caps);
  static const struct {
    std::int32_t code;
    const char* forms;
  } cases[] = {{-3, "PPPH...."}, {-2, "PPPHPPPH"}, {-1, "PPPH...."}};
  std::set<std::uint32_t> hashes;
  std::size_t pictures = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].code);
    const SkinRecord& s = caps->records[i];
    EXPECT_EQ(CaptionButtonCode(s), cases[i].code);
    EXPECT_EQ(Forms(s), cases[i].forms);
    EXPECT_EQ(Str(s.type_name), Cp936("控制按钮"));
    for (const SkinEntry& e : s.entries) {
      if (e.form == LookForm::kPicture) {
        hashes.insert(e.picture_hash);
        ++pictures;
      }
    }
  }
  EXPECT_EQ(pictures, 12u);
  EXPECT_EQ(hashes.size(), 12u) << "the three records share no picture";
  const SkinRecord& max = caps->records[1];
  EXPECT_EQ(max.entries[7].picture_hash, max.entries[4].picture_hash);
  EXPECT_EQ(max.entries[3].picture_hash, max.entries[0].picture_hash);
}

TEST(FontRecordTest, Normalises) {
  static const struct {
    std::string face;
    std::int32_t size, alpha;
    std::int32_t want_size, want_alpha;
    std::string want_cp936;
    std::u16string want_utf16;
  } cases[] = {
      {"", 0, 300, 12, 254, kDefaultFaceCp936, u""},
      {"Arial", -4, -5, 12, 0, "Arial", u""},
      {"Arial", 1, 255, 1, 254, "Arial", u""},
      {"Arial", 20, 254, 20, 254, "Arial", u""},
      {"&#UnicodeEX;", 9, 0, 9, 0, "", kDefaultFaceUtf16},
      {"&#UnicodeEX;&#65;&#22909;", 9, 100, 9, 100, "", u"A\u597D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    const std::vector<std::uint8_t> bytes =
        EncodeFontRecord(MakeFontRecord(c.face, {c.size, 0, c.alpha, 4, 0, 0, 185}));
    const Decoded<FontRecord> f = DecodeFontRecord(bytes);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->size, c.want_size);
    EXPECT_EQ(f->alpha, c.want_alpha);
    EXPECT_EQ(f->face_cp936, c.want_cp936);
    EXPECT_EQ(f->face_utf16, c.want_utf16);
    EXPECT_EQ(EncodeFontRecord(*f), bytes);
  }
}

TEST(DecodersTest, BadInputFails) {
  const std::vector<std::uint8_t> font =
      EncodeFontRecord(MakeFontRecord("Arial", {12, 0, 254, 4, 0, 0, 185}));
  // Each prefix in a buffer of exactly its size: a read past it is an ASan error.
  for (std::size_t n = 0; n < font.size(); ++n) {
    ASSERT_FALSE(DecodeFontRecord(ExactCopy(std::span(font).first(n)))) << n;
  }
  static const struct {
    const char* what;
    std::size_t at;
    std::uint8_t value;
    DecodeError error;
    std::size_t offset;
  } font_cases[] = {
      {"magic's last byte", 11, 0x00, DecodeError::kNotFont, 0},
      {"kind 5", 12, 5, DecodeError::kNotFont, 12},
      {"a separator", 16 + 5 + 5, 'x', DecodeError::kBadSeparator, 16 + 5 + 5},
      {"NUL in the face", 17, 0, DecodeError::kBadFace, 17},
  };
  for (const auto& c : font_cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> b = font;
    b[c.at] = c.value;
    EXPECT_EQ(DecodeFontRecord(b).error(), c.error);
    EXPECT_EQ(DecodeFontRecord(b).offset(), c.offset);
  }
  std::vector<std::uint8_t> longer = font;
  longer.push_back(0);
  EXPECT_EQ(DecodeFontRecord(longer).error(), DecodeError::kTrailingBytes);
  EXPECT_EQ(DecodeFontRecord(longer).offset(), font.size());
  EXPECT_FALSE(DecodeEscapedFace(
      std::span(reinterpret_cast<const std::uint8_t*>("&#UnicodeEX;&#70000;"), 20)));

  SkinRecord skin;
  SkinEntry look;
  look.form = LookForm::kColour;
  look.descriptor.values[0] = 2;
  skin.entries = {look, SkinEntry{}};
  const std::vector<std::uint8_t> sb = EncodeSkinRecord(skin);
  ASSERT_TRUE(DecodeSkinRecord(sb));
  for (std::size_t n = 0; n < sb.size(); ++n) {
    ASSERT_FALSE(DecodeSkinRecord(ExactCopy(std::span(sb).first(n)))) << n;
  }
  std::vector<std::uint8_t> bad_d = sb;
  bad_d[16 + 12] = 0xFF;  // D: past the record
  EXPECT_FALSE(DecodeSkinRecord(bad_d));
  EXPECT_EQ(DecodeSkinRecord(bad_d).offset(), 16u + 12);
  std::vector<std::uint8_t> bad_mode = sb;
  bad_mode[16 + 16 + 4 + 10] = 7;  // look 1's mode
  EXPECT_EQ(DecodeSkinRecord(bad_mode).error(), DecodeError::kBadEntry);
  EXPECT_EQ(DecodeSkinRecord(bad_mode).offset(), 16u + 16 + 4 + 10);
  EXPECT_FALSE(DecodeCaptionButtonSkins(sb));
  EXPECT_EQ(DecodeCaptionButtonSkins(sb).offset(), sb.size()) << "the second record is missing";

  // A property block cut anywhere, or with a byte left over, fails.
  PropertyBlock block;
  block.has_header = true;
  block.marker = kMarkerWord;
  const std::string_view table = PropertyTable(UnitType::kButtonEx);
  for (std::size_t i = 0; i < table.size(); ++i) {
    block.values.push_back({static_cast<int>(8 + i), PropKindFromLetter(table[i]), 1, {}});
  }
  const std::vector<std::uint8_t> pb = EncodePropertyBlock(block);
  ASSERT_TRUE(DecodePropertyBlock(pb, UnitType::kButtonEx));
  for (std::size_t n = 1; n < pb.size(); ++n) {
    ASSERT_FALSE(DecodePropertyBlock(ExactCopy(std::span(pb).first(n)), UnitType::kButtonEx)) << n;
  }
  std::vector<std::uint8_t> more = pb;
  more.push_back(0);
  EXPECT_EQ(DecodePropertyBlock(more, UnitType::kButtonEx).error(), DecodeError::kTrailingBytes);
  EXPECT_EQ(DecodePropertyBlock(more, UnitType::kButtonEx).offset(), pb.size());
  EXPECT_EQ(DecodePropertyBlock(pb, UnitType::kUnknown).error(), DecodeError::kUnknownType);
  std::vector<std::uint8_t> huge = pb;
  huge[12 + 2] = 0xFF;  // ButtonEx 9's count, after the 1-byte text of 8
  huge[12 + 2 + 3] = 0x7F;
  EXPECT_EQ(DecodePropertyBlock(huge, UnitType::kButtonEx).error(), DecodeError::kTruncated);
  EXPECT_EQ(DecodePropertyBlock(huge, UnitType::kButtonEx).offset(), 12u + 1) << "at the count";
}

}  // namespace
}  // namespace kv
