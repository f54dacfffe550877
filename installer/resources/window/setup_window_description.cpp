#include "installer/resources/window/setup_window_description.h"

#include <initializer_list>

#include "installer/routines.h"
#include "installer/unit_ids.h"

namespace kv::window_desc {
// The description is laid out by hand, as tables of values.
// clang-format off
namespace {

constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr std::int32_t Argb(std::uint32_t v) { return static_cast<std::int32_t>(v); }

// Class numbers that ask the pack for its built-in default of a property: the WindowEx
// skin 100, the ChoiceboxEx skin 103, the EditboxEx skin 107.
constexpr std::int32_t kClassWindowEx = 100;
constexpr std::int32_t kClassChoiceboxEx = 103;
constexpr std::int32_t kClassEditboxEx = 107;

constexpr std::int32_t kStyleRegular = 0;
constexpr std::int32_t kStyleBold = 1;

// ---- properties ------------------------------------------------------------------------

PropDesc Int(int n, std::int32_t v) { return {.number = n, .kind = PropKind::kInteger, .integer = v}; }
PropDesc Logical(int n, bool v) { return {.number = n, .kind = PropKind::kLogical, .integer = v ? 1 : 0}; }
PropDesc Colour(int n, std::int32_t v) { return {.number = n, .kind = PropKind::kColour, .integer = v}; }
PropDesc TextProp(int n, std::string v) { return {.number = n, .kind = PropKind::kText, .text = std::move(v)}; }
PropDesc Empty(int n) { return {.number = n, .kind = PropKind::kCustom}; }
PropDesc Cursor(int n) { return Empty(n); }  // the pack's default cursor
PropDesc ClassNumber(int n, std::int32_t v) {
  return {.number = n, .kind = PropKind::kCustom, .integer = v, .custom = CustomKind::kInteger};
}
PropDesc Picture(int n, std::string file) {
  return {.number = n, .kind = PropKind::kCustom, .custom = CustomKind::kPicture, .picture = std::move(file)};
}
PropDesc Font(int n, FontDesc f) {
  return {.number = n, .kind = PropKind::kCustom, .custom = CustomKind::kFont, .font = std::move(f)};
}
PropDesc Skin(int n, SkinDesc s) {
  return {.number = n, .kind = PropKind::kCustom, .custom = CustomKind::kSkin, .skins = {std::move(s)}};
}
PropDesc CaptionSkins(int n, std::vector<SkinDesc> s) {
  return {.number = n, .kind = PropKind::kCustom, .custom = CustomKind::kCaptionSkins, .skins = std::move(s)};
}

constexpr char kLight[] = "微软雅黑 Light";
constexpr char kKai[] = "@华文楷体";
constexpr char kEscapedSong[] = "&#UnicodeEX;&#23435;&#20307;";  // "宋体"

FontDesc UnitFont(const char* face, std::int32_t size, std::int32_t style) {
  return {face, {size, style, 254, 4, 0, Rgb(0, 0, 0), 185}};
}

// ---- looks -----------------------------------------------------------------------------

using Four = std::array<std::int32_t, 4>;

struct LookValues {
  std::int32_t mode = 0;
  Four rect{};
  Four group1{}, group2{};
  std::int32_t fill_kind = 0, v14 = 0, fill = 0;
  std::array<std::int32_t, 5> further{};  // 16 to 20
};

std::array<std::int32_t, 21> Values(const LookValues& v) {
  std::array<std::int32_t, 21> a{};
  a[0] = v.mode;
  for (int i = 0; i < 4; ++i) {
    a[1 + i] = v.rect[i];
    a[5 + i] = v.group1[i];
    a[9 + i] = v.group2[i];
  }
  a[13] = v.fill_kind;
  a[14] = v.v14;
  a[15] = v.fill;
  for (int i = 0; i < 5; ++i) {
    a[16 + i] = v.further[i];
  }
  return a;
}

LookDesc None() { return {}; }
LookDesc Pic(std::string file, LookValues v = {}) {
  v.mode = 0;
  return {LookForm::kPicture, std::move(file), 0, Values(v)};
}
// Names the picture of an earlier look; its other values are those of that look.
LookDesc Same(const std::vector<LookDesc>& looks, int look) {
  LookDesc d = looks.at(look - 1);
  d.form = LookForm::kPictureHash;
  d.picture.clear();
  d.names_look = look;
  d.values[0] = -1;
  return d;
}
LookDesc Drawn(LookValues v) { return {LookForm::kColour, {}, 0, Values(v)}; }

constexpr Four k5555{5, 5, 5, 5};
constexpr Four k3333{3, 3, 3, 3};

std::vector<std::uint8_t> Words(std::initializer_list<std::int32_t> words) {
  std::vector<std::uint8_t> out;
  for (std::int32_t w : words) {
    for (int i = 0; i < 4; ++i) {
      out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) >> (8 * i)));
    }
  }
  return out;
}

constexpr char kGreyFrame[] = "frame_grey.png";
constexpr char kUnnamed[] = "未命名";

SkinDesc LightBlueButtonSkin() {
  SkinDesc s{"按钮", "浅蓝按钮01", kUnnamed, "", "3F2A9C41D7E84B06A5C1E2F09B7D4C18", Words({0}), {}};
  auto& l = s.looks;
  l.push_back(Pic("button_face.png", {.group1 = k5555, .group2 = k5555}));
  l.push_back(Same(l, 1));
  l.push_back(Same(l, 1));
  l.push_back(Pic(kGreyFrame, {.group1 = k5555, .group2 = k5555}));
  l.resize(8);
  return s;
}

SkinDesc BluePillSkin() {
  SkinDesc s{"按钮", "蓝色胶囊按钮01", kUnnamed, "", "8C1D5E7A2B4F4E6091A3C5D7E9F0B2A4", {}, {}};
  auto& l = s.looks;
  l.push_back(Pic("pill.png", {.group1 = k5555, .group2 = k5555}));
  for (int i = 0; i < 3; ++i) {
    l.push_back(Same(l, 1));
  }
  l.resize(8);
  return s;
}

SkinDesc ProgressSkin() {
  SkinDesc s{"进度条", "白色进度条_蓝色_01", kUnnamed, "", "5A7E3C91B2D84F60A1C3E5F7092B4D6E",
             Words({0}), {}};
  auto& l = s.looks;
  l.push_back(Pic("track.png", {.group1 = k5555, .group2 = k5555}));
  l.push_back(None());
  l.push_back(None());
  l.push_back(Pic(kGreyFrame, {.group1 = k5555, .group2 = k5555}));
  l.push_back(Drawn({.mode = 2, .group1 = {5, 4, 5, 4}, .group2 = {5, 4, 5, 4}, .fill_kind = 1,
                     .v14 = 0, .fill = Argb(0xFF0088FF)}));
  l.push_back(None());
  l.push_back(None());
  l.push_back(Drawn({.mode = 2, .group1 = k5555, .group2 = k3333, .fill_kind = 1, .v14 = -1,
                     .fill = Argb(0xB4808080), .further = {Argb(0xAA808080), 0, 0, 0, 0}}));
  return s;
}

SkinDesc FrameSkin() {
  SkinDesc s{"超级按钮", "超级按钮蓝框_01", kUnnamed, "", "C4E6A8B0D2F44135A7C9E1B3D5F70918",
             Words({0}), {}};
  auto& l = s.looks;
  l.resize(3);
  l.push_back(Pic(kGreyFrame, {.group1 = k5555, .group2 = k5555}));
  for (int i = 1; i <= 4; ++i) {
    l.push_back(Pic("frame_blue_" + std::to_string(i) + ".png", {.group1 = k5555, .group2 = k3333}));
  }
  return s;
}

SkinDesc LogoSkin() {
  SkinDesc s{"图片框", "图片框边框_01", kUnnamed, "", "1B3D5F7092A4C6E8F0A2B4C6D8E0F123",
             Words({0}), {}};
  s.looks.resize(3);
  s.looks.push_back(Pic(kGreyFrame, {.group1 = k5555, .group2 = k3333, .v14 = -1}));
  return s;
}

SkinDesc PanelSkin() {
  SkinDesc s{"选色板", "分组框灰蓝_001", kUnnamed, "", "9E8D7C6B5A4F4E3D2C1B0A9F8E7D6C5B",
             Words({0}), {}};
  auto& l = s.looks;
  const LookDesc state = Drawn({.mode = 3, .group1 = {61, 100, 48, 27}, .group2 = k3333,
                                .fill_kind = 1, .v14 = -1, .fill = Argb(0x00B0DFF9),
                                .further = {Argb(0x00808080), 0, Argb(0x41808080),
                                            Argb(0xC4FF0000), Argb(0x00FF0000)}});
  l.push_back(Drawn({.mode = 2, .fill_kind = 1, .fill = Argb(0xFFFFFFFF)}));            // 1
  l.push_back(None());                                                                   // 2
  l.push_back(Drawn({.mode = 2, .rect = {0, 0, 10, 10}, .group1 = k5555, .group2 = k3333,
                     .fill_kind = 1, .v14 = -1, .fill = Argb(0xE6ECECEC),
                     .further = {0, 0, Argb(0xC3808080), Argb(0xB4ECECEC), 0}}));         // 3
  l.push_back(Pic(kGreyFrame, {.group1 = k5555, .group2 = k3333, .v14 = -1}));           // 4
  l.push_back(Pic("frame_greyblue_1.png", {.group1 = k5555, .group2 = k3333, .v14 = -1}));  // 5
  l.push_back(None());                                                                   // 6
  l.push_back(None());                                                                   // 7
  for (int block = 0; block < 3; ++block) {  // 8 to 31 in three runs of eight
    l.push_back(Same(l, 4));                 // 8, 16, 24
    for (int i = 0; i < 4; ++i) {
      l.push_back(state);                    // 9-12, 17-20, 25-28
    }
    l.push_back(Same(l, 5));                 // 13, 21, 29
    if (block < 2) {
      l.push_back(None());                   // 14, 22
      l.push_back(None());                   // 15, 23
    }
  }
  l.push_back(Pic("frame_greyblue_2.png", {.group1 = k5555, .group2 = k3333, .v14 = 0}));  // 30
  l.push_back(Pic("frame_greyblue_3.png", {.group1 = k5555, .group2 = k3333, .v14 = 0}));  // 31
  l.push_back(Same(l, 4));                                                               // 32
  return s;
}

SkinDesc WindowLookSkin() {
  SkinDesc s{"窗口", "蓝色窗口", "1", "1", "2468ACE013579BDF2468ACE013579BDF",
             Words({8, 7, 0, 0, 2, 30, 2, 2, 1, 1, 1, 1, 5, 30, 0, 2, 0, 0, 0}), {}};
  s.looks.push_back(Drawn({.mode = 2, .rect = {18, 14, 390, 243}, .group1 = {222, 278, 5, 5},
                           .group2 = k5555, .fill_kind = 1, .v14 = 0, .fill = Argb(0xFF0088FF),
                           .further = {0, 0, Argb(0xFF0088FF), 0, 0}}));
  s.looks.resize(4);
  return s;
}

// A caption button: looks 1 to 3 the glyph in its three states, 4 naming look 1.
SkinDesc CaptionSkin(const char* name, const char* id, const std::string& glyph, int code,
                     const char* second_glyph) {
  SkinDesc s{"控制按钮", name, kUnnamed, "", id, Words({0, 0, code}), {}};
  auto& l = s.looks;
  for (const char* state : {"normal", "hover", "pressed"}) {
    l.push_back(Pic(glyph + "_" + state + ".png"));
  }
  l.push_back(Same(l, 1));
  if (second_glyph != nullptr) {
    for (const char* state : {"normal", "hover", "pressed"}) {
      l.push_back(Pic(std::string(second_glyph) + "_" + state + ".png"));
    }
    l.push_back(Same(l, 5));
  }
  l.resize(8);
  return s;
}

// ---- units -----------------------------------------------------------------------------

UnitDesc Unit(std::string role, UnitId id, std::uint32_t type, std::string name, std::int32_t left,
              std::int32_t top, std::int32_t width, std::int32_t height, std::uint32_t parent,
              std::vector<PropDesc> props, std::int32_t bound_routine = kRefNone) {
  UnitDesc u;
  u.role = std::move(role);
  u.id = id;
  u.type_word = type;
  u.name = std::move(name);
  u.left = left;
  u.top = top;
  u.width = width;
  u.height = height;
  u.parent = parent;
  u.props = std::move(props);
  if (bound_routine != kRefNone) {
    u.bindings.push_back({0, bound_routine});
  }
  return u;
}

std::vector<PropDesc> Choicebox(std::string text, std::int32_t font_size) {
  return {TextProp(8, std::move(text)), Int(9, 1), Logical(10, true),
          ClassNumber(11, kClassChoiceboxEx), Font(12, UnitFont(kLight, font_size, kStyleRegular)),
          Colour(13, Rgb(0, 136, 255)), Logical(14, true), Int(15, 255), Cursor(16),
          Logical(17, false), Int(18, 0), Int(19, 0)};
}

std::vector<PropDesc> Label(std::string text, FontDesc font, std::int32_t colour, bool visible) {
  return {TextProp(8, std::move(text)), Int(9, 4), Logical(10, true), Int(11, 0),
          Font(12, std::move(font)), Colour(13, colour), Int(14, 0), Logical(15, visible),
          Int(16, 255), Int(17, 0), Colour(18, Rgb(0, 0, 255)), Colour(19, Rgb(255, 0, 0)),
          Cursor(20), Logical(21, false), Int(22, 0)};
}

std::vector<PropDesc> Button(std::string caption, SkinDesc skin, FontDesc font, bool visible) {
  return {TextProp(8, std::move(caption)), Skin(9, std::move(skin)), Font(10, std::move(font)),
          Colour(11, Rgb(255, 255, 255)), Logical(12, visible), Int(13, 255), Cursor(14),
          Logical(15, false), Int(16, 0), Int(17, 0)};
}

WindowDesc Build() {
  WindowDesc w;
  w.id = kSetupWindow;
  w.slot = 0x024CED90;
  w.word_a = 0x025B5458;
  w.word_b = 0x19010003;

  UnitDesc window = Unit("SetupWindow", 0x06010000, kTypeWordWindow, "", 50, 50, 694, 410, 0, {},
                         kRefOnSetupWindowEvent);
  window.flags = 1;  // visible
  window.has_property_block = false;
  w.items.push_back(window);

  w.items.push_back(Unit("DesktopShortcutCheckBox", kDesktopShortcutCheckBox, kTypeWordChoiceboxEx,
                         "选择框EX2", 264, 135, 176, 24, kActionPanel,
                         Choicebox("创建桌面快捷方式", 14)));

  w.items.push_back(Unit("InstallProgress", kInstallProgress, kTypeWordProgressbarEx, "进度条EX1",
                         144, 62, 416, 24, kActionPanel,
                         {Int(8, 0), Int(9, 0), Int(10, 100), Int(11, 0), Skin(12, ProgressSkin()),
                          Logical(13, false), Int(14, 255), Cursor(15), Logical(16, false),
                          Int(17, 0)}));

  w.items.push_back(Unit("InstallButton", kInstallButton, kTypeWordButtonEx, "按钮EX3", 224, 62,
                         232, 48, kActionPanel,
                         Button("安  装", LightBlueButtonSkin(), UnitFont(kLight, 14, kStyleBold),
                                false),
                         kRefOnInstallClick));

  w.items.push_back(Unit("BrowseButton", kBrowseButton, kTypeWordSuperbuttonEx, "超级按钮EX1", 547,
                         24, 32, 32, kActionPanel,
                         {TextProp(8, ""), Logical(9, true), Int(10, 32), Int(11, 32), Int(12, 3),
                          Logical(13, false), Logical(14, false), Picture(15, "folder.png"),
                          Skin(16, FrameSkin()), Empty(17), Colour(18, Rgb(0, 0, 0)),
                          Logical(19, false), Int(20, 255), Cursor(21), Logical(22, false),
                          Int(23, 0), Int(24, 0)},
                         kRefOnBrowseClick));

  w.items.push_back(Unit("InstallDirEdit", kInstallDirEdit, kTypeWordEditboxEx, "编辑框EX1", 160, 25,
                         384, 30, kActionPanel,
                         {TextProp(8, "C:\\VoVIP"), Logical(9, false), Logical(10, false),
                          Int(11, 0), Int(12, 0), Int(13, 0), TextProp(14, "*"),
                          ClassNumber(15, kClassEditboxEx), Int(16, 0), Int(17, 0), Int(18, 0),
                          Font(19, UnitFont(kLight, 14, kStyleRegular)), Colour(20, Rgb(0, 0, 0)),
                          Logical(21, false), Int(22, 255), Int(23, Argb(0xFF000000)),
                          Int(24, Argb(0x3C0088FF)), Empty(25), Logical(26, false), Int(27, 0),
                          Int(28, 0)}));

  w.items.push_back(Unit("InstallDirLabel", kInstallDirLabel, kTypeWordLabelEx, "标签EX3", 78, 24,
                         80, 32, kActionPanel,
                         Label("安装目录:", UnitFont(kLight, 14, kStyleRegular), Rgb(96, 96, 96),
                               false)));

  w.items.push_back(Unit("CustomInstallButton", kCustomInstallButton, kTypeWordButtonEx, "按钮EX2",
                         560, 136, 120, 24, kActionPanel,
                         Button("自定义安装", BluePillSkin(), UnitFont(kKai, 12, kStyleBold), true),
                         kRefOnCustomInstallClick));

  w.items.push_back(Unit("LogoPicture", kLogoPicture, kTypeWordPictureEx, "图片框EX1", 306, 31, 81,
                         81, 0,
                         {Int(8, 1), Int(9, 0), Int(10, 1), Logical(11, false),
                          Picture(12, "logo.png"), Skin(13, LogoSkin()), Logical(14, true),
                          Int(15, 255), Int(16, 0), Cursor(17), Logical(18, false), Int(19, 0)}));

  w.items.push_back(Unit("TaglineLabel", kTaglineLabel, kTypeWordLabelEx, "标签EX2", 170, 184, 344,
                         48, 0,
                         Label("免费 高速 稳定", UnitFont(kLight, 14, kStyleBold),
                               Rgb(255, 255, 255), true)));

  w.items.push_back(Unit("QuickInstallButton", kQuickInstallButton, kTypeWordButtonEx, "按钮EX1",
                         224, 42, 232, 48, kActionPanel,
                         Button("极速安装", LightBlueButtonSkin(), UnitFont(kLight, 14, kStyleBold),
                                true),
                         kRefOnQuickInstallClick));

  w.items.push_back(Unit("AgreeCheckBox", kAgreeCheckBox, kTypeWordChoiceboxEx, "选择框EX1", 16, 136,
                         224, 24, kActionPanel, Choicebox("我已阅读并同意软件使用许可协议", 13),
                         kRefOnAgreeChanged));

  w.items.push_back(Unit("ProductTitleLabel", kProductTitleLabel, kTypeWordLabelEx, "标签EX1", 166,
                         96, 352, 88, 0,
                         Label("Kelvora", UnitFont(kLight, 36, kStyleBold), Rgb(255, 255, 255),
                               true)));

  UnitDesc panel = Unit("ActionPanel", kActionPanel, kTypeWordMinutesboxEx, "分组框EX1", 0, 240,
                        696, 170, 0,
                        {TextProp(8, ""), Int(9, 0), Picture(10, "mark.jpg"), Int(11, 0),
                         Int(12, 0), Skin(13, PanelSkin()), Empty(14), Colour(15, Rgb(0, 0, 0)),
                         Logical(16, true), Int(17, 255), Cursor(18), Logical(19, false),
                         Int(20, 0)});
  panel.children = {kDesktopShortcutCheckBox, kInstallProgress, kInstallButton,
                    kBrowseButton, kInstallDirEdit, kInstallDirLabel,
                    kCustomInstallButton, kQuickInstallButton, kAgreeCheckBox};
  w.items.push_back(panel);

  w.items.push_back(Unit(
      "WindowSkin", kWindowSkin, kTypeWordWindowEx, "窗口EX1", 0, 0, 48, 48, 0,
      {Int(8, 3), Int(9, Argb(0x96808080)), Int(10, Argb(0x8CFFFFFF)), Skin(11, WindowLookSkin()),
       ClassNumber(12, kClassWindowEx), Int(13, 0),
       CaptionSkins(14, {CaptionSkin("最小化按钮", "A1B2C3D4E5F60718293A4B5C6D7E8F90", "minimize", -3,
                                     nullptr),
                         CaptionSkin("最大化按钮", "0F1E2D3C4B5A69788796A5B4C3D2E1F0", "maximize", -2,
                                     "restore"),
                         CaptionSkin("关闭按钮", "FEDCBA98765432100123456789ABCDEF", "close", -1,
                                     nullptr)}),
       Logical(15, false), Logical(16, false), Logical(17, true), Logical(18, false), Int(19, 1),
       Logical(20, true), Int(21, 0), Logical(22, false), Int(23, 255),
       Font(24, {kEscapedSong, {12, kStyleRegular, 254, 6, 0x00030004, Rgb(255, 255, 255), 235}}),
       Colour(25, Rgb(255, 255, 255)), Logical(26, true), Int(27, 255), Int(28, -1), Int(29, -1),
       Int(30, -1), Int(31, -1), Picture(32, "mark.jpg"), TextProp(33, "VoVPN-安装程序"), Empty(34),
       Logical(35, false), Int(36, 18), Empty(37), Empty(38), Int(39, 0), Int(40, 0), Int(41, 0),
       Logical(42, false)}));
  return w;
}

}  // namespace
// clang-format on

const WindowDesc& SetupWindowDescription() {
  static const WindowDesc description = Build();
  return description;
}

}  // namespace kv::window_desc
