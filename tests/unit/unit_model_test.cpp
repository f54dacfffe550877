// The property rules of the control pack's units, natively: what a write stores, what a
// read gives back and what the write says it changed, for every unit type; and the start
// state of the stored setup window as the handlers read it. Property numbers are written
// out here as the unit types define them, so a wrong number in the type tables shows.
#include "platform/unit_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "installer/unit_ids.h"
#include "platform/window_template.h"

namespace kv {

// Changes print by name in failures.
void PrintTo(UnitChange c, std::ostream* os) {
  static const char* const kNames[] = {"nothing", "look", "geometry", "visibility", "state"};
  *os << kNames[static_cast<int>(c)];
}

namespace {

constexpr UnitChange kNothing = UnitChange::kNothing, kLook = UnitChange::kLook,
                     kGeometry = UnitChange::kGeometry, kVisibility = UnitChange::kVisibility,
                     kState = UnitChange::kState;

// I: an integer write, T: a text write.
enum Write : char { I, T };

const char* TypeName(UnitType type) {
  static const char* const kNames[] = {"Window",    "WindowEx",      "ButtonEx",    "LabelEx",
                                       "PictureEx", "SuperbuttonEx", "ChoiceboxEx", "ProgressbarEx",
                                       "EditboxEx", "MinutesboxEx",  "unknown"};
  return kNames[static_cast<int>(type)];
}

struct Stored {
  int number;
  std::int32_t integer = 0;
  const char* text = nullptr;  // text or custom bytes
  std::size_t size = 0;        // custom bytes: their count
};

// A unit of `type` at 10,20 (30 × 40) from the given stored values; none: the defaults.
UnitModel Make(UnitType type, std::initializer_list<Stored> values = {}) {
  PropertyBlock block;
  const std::string_view table = PropertyTable(type);
  for (const Stored& v : values) {
    PropertyValue p;
    p.number = v.number;
    p.kind = PropKindFromLetter(table.at(static_cast<std::size_t>(v.number - 8)));
    p.integer = v.integer;
    if (v.text != nullptr) {
      const std::size_t n = v.size != 0 ? v.size : std::strlen(v.text);
      p.bytes = ByteSpan(reinterpret_cast<const std::uint8_t*>(v.text), n);
    }
    block.values.push_back(p);
  }
  return UnitModel(type, HitRect{10, 20, 30, 40}, block);
}

TEST(UnitModel, EveryTypeWritesReadsBackAndSaysWhatChanged) {
  // Each row writes one property of a unit that starts from its type's defaults, then
  // reads `read`: as a text when `want_text` is given, else as an integer.
  static const struct {
    UnitType type;
    const char* what;
    Write op;
    int property;
    std::int32_t value;
    const char* text;
    UnitChange change;
    int read;
    std::int32_t want;
    const char* want_text;  // a text read; "" means the null text
  } cases[] = {
      // Standard properties: geometry, and 5 and 6 through the type's own numbers.
      {UnitType::kButtonEx, "width", I, 2, 100, nullptr, kGeometry, 2, 100, nullptr},
      {UnitType::kButtonEx, "left unchanged", I, 0, 10, nullptr, kNothing, 0, 10, nullptr},
      {UnitType::kLabelEx, "top", I, 1, -5, nullptr, kGeometry, 1, -5, nullptr},
      {UnitType::kButtonEx, "tag: no such value", I, 4, 3, nullptr, kNothing, 4, 0, nullptr},
      {UnitType::kButtonEx, "cursor: no such value", I, 7, 3, nullptr, kNothing, 7, 0, nullptr},
      {UnitType::kWindowEx, "hidden through 5", I, 5, 0, nullptr, kVisibility, 26, 0, nullptr},
      {UnitType::kWindowEx, "disabled through 6", I, 6, 1, nullptr, kState, 35, 1, nullptr},
      {UnitType::kWindowEx, "shown already", I, 26, 1, nullptr, kNothing, 5, 1, nullptr},
      {UnitType::kWindowEx, "caption buttons on already", I, 17, 1, nullptr, kNothing, 17, 1,
       nullptr},
      {UnitType::kWindowEx, "title text", T, 33, 0, "VoVPN", kLook, 33, 0, "VoVPN"},
      {UnitType::kWindowEx, "past the table", I, 43, 1, nullptr, kNothing, 43, 0, nullptr},
      {UnitType::kButtonEx, "hidden", I, 12, 0, nullptr, kVisibility, 5, 0, nullptr},
      {UnitType::kButtonEx, "disabled by any value but 0", I, 15, 7, nullptr, kState, 15, 1,
       nullptr},
      {UnitType::kButtonEx, "disabled, read through 6", I, 15, 1, nullptr, kState, 6, 1, nullptr},
      {UnitType::kButtonEx, "enabled already", I, 6, 0, nullptr, kNothing, 15, 0, nullptr},
      {UnitType::kButtonEx, "caption", T, 8, 0, "Go", kLook, 8, 0, "Go"},
      {UnitType::kButtonEx, "colour", I, 11, 0x00FFFFFF, nullptr, kLook, 11, 0x00FFFFFF, nullptr},
      {UnitType::kButtonEx, "skin takes no integer", I, 9, 5, nullptr, kNothing, 9, 0, nullptr},
      {UnitType::kButtonEx, "caption takes no integer", I, 8, 5, nullptr, kNothing, 8, 0, ""},
      {UnitType::kButtonEx, "colour takes no text", T, 11, 0, "x", kNothing, 11, 0, nullptr},
      {UnitType::kButtonEx, "past the table", I, 18, 1, nullptr, kNothing, 18, 0, nullptr},
      {UnitType::kLabelEx, "hidden", I, 15, 0, nullptr, kVisibility, 5, 0, nullptr},
      {UnitType::kLabelEx, "no disabled property", I, 6, 1, nullptr, kNothing, 6, 0, nullptr},
      {UnitType::kLabelEx, "wraps already", I, 10, 1, nullptr, kNothing, 10, 1, nullptr},
      {UnitType::kLabelEx, "empty text already", T, 8, 0, "", kNothing, 8, 0, ""},
      {UnitType::kLabelEx, "text", T, 8, 0, "Kelvora", kLook, 8, 0, "Kelvora"},
      {UnitType::kLabelEx, "alignment", I, 9, 4, nullptr, kLook, 9, 4, nullptr},
      {UnitType::kPictureEx, "hidden", I, 14, 0, nullptr, kVisibility, 5, 0, nullptr},
      {UnitType::kPictureEx, "disabled", I, 6, 1, nullptr, kState, 18, 1, nullptr},
      {UnitType::kPictureEx, "display mode", I, 8, 1, nullptr, kLook, 8, 1, nullptr},
      {UnitType::kSuperbuttonEx, "hidden", I, 5, 0, nullptr, kVisibility, 19, 0, nullptr},
      {UnitType::kSuperbuttonEx, "disabled", I, 22, 1, nullptr, kState, 6, 1, nullptr},
      {UnitType::kSuperbuttonEx, "icon above already", I, 9, 1, nullptr, kNothing, 9, 1, nullptr},
      {UnitType::kSuperbuttonEx, "icon width", I, 10, 32, nullptr, kLook, 10, 32, nullptr},
      {UnitType::kChoiceboxEx, "ticked", I, 10, 1, nullptr, kLook, 10, 1, nullptr},
      {UnitType::kChoiceboxEx, "unticked already", I, 10, 0, nullptr, kNothing, 10, 0, nullptr},
      {UnitType::kChoiceboxEx, "layout 1 already", I, 9, 1, nullptr, kNothing, 9, 1, nullptr},
      {UnitType::kChoiceboxEx, "hidden", I, 14, 0, nullptr, kVisibility, 5, 0, nullptr},
      {UnitType::kChoiceboxEx, "disabled", I, 17, 1, nullptr, kState, 6, 1, nullptr},
      {UnitType::kProgressbarEx, "position", I, 8, 40, nullptr, kLook, 8, 40, nullptr},
      {UnitType::kProgressbarEx, "position past the maximum", I, 8, 500, nullptr, kLook, 8, 100,
       nullptr},
      {UnitType::kProgressbarEx, "position below 0: stays 0", I, 8, -5, nullptr, kNothing, 8, 0,
       nullptr},
      {UnitType::kProgressbarEx, "maximum 100 already", I, 10, 100, nullptr, kNothing, 10, 100,
       nullptr},
      {UnitType::kProgressbarEx, "hidden", I, 13, 0, nullptr, kVisibility, 5, 0, nullptr},
      {UnitType::kProgressbarEx, "disabled", I, 16, 1, nullptr, kState, 6, 1, nullptr},
      {UnitType::kEditboxEx, "text", T, 8, 0, "C:\\VoVIP", kLook, 8, 0, "C:\\VoVIP"},
      {UnitType::kEditboxEx, "null text: empty already", T, 8, 0, nullptr, kNothing, 8, 0, ""},
      {UnitType::kEditboxEx, "hidden", I, 21, 0, nullptr, kVisibility, 5, 0, nullptr},
      {UnitType::kEditboxEx, "disabled", I, 26, 1, nullptr, kState, 6, 1, nullptr},
      {UnitType::kEditboxEx, "input flags", I, 13, 2, nullptr, kLook, 13, 2, nullptr},
      {UnitType::kMinutesboxEx, "hidden", I, 16, 0, nullptr, kVisibility, 5, 0, nullptr},
      {UnitType::kMinutesboxEx, "disabled", I, 19, 1, nullptr, kState, 6, 1, nullptr},
      {UnitType::kMinutesboxEx, "title", T, 8, 0, "Panel", kLook, 8, 0, "Panel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << TypeName(c.type) << ": " << c.what);
    UnitModel unit = Make(c.type);
    const UnitChange change =
        c.op == T ? unit.WriteText(c.property, c.text) : unit.WriteInt(c.property, c.value);
    EXPECT_EQ(change, c.change);
    if (c.want_text != nullptr) {
      const Text got = unit.ReadText(c.read);
      EXPECT_EQ(got.is_null(), *c.want_text == '\0');
      EXPECT_EQ(got.view(), std::string_view(c.want_text));
    } else {
      EXPECT_EQ(unit.ReadInt(c.read), c.want);
    }
  }
}

TEST(UnitModel, StoredValuesStandAloneAndLogicalsReadOneOnlyForOne) {
  // A stored block gives every value itself: none of the type's defaults is added.
  const UnitModel label = Make(UnitType::kLabelEx, {{8, 0, ""}});
  EXPECT_EQ(label.ReadInt(5), 0);
  EXPECT_FALSE(label.visible());
  EXPECT_EQ(label.ReadInt(10), 0);
  EXPECT_TRUE(label.ReadText(8).is_null());

  // Stored 2 is neither shown nor disabled; a write of 1 changes it, one of 2 stores 1.
  UnitModel button = Make(UnitType::kButtonEx, {{12, 2}, {15, 2}});
  EXPECT_EQ(button.ReadInt(12), 0);
  EXPECT_EQ(button.ReadInt(5), 0);
  EXPECT_EQ(button.ReadInt(15), 0);
  EXPECT_EQ(button.ReadInt(6), 0);
  EXPECT_TRUE(button.enabled());
  EXPECT_EQ(button.WriteInt(5, 1), kVisibility);
  EXPECT_EQ(button.WriteInt(12, 2), kNothing);
  EXPECT_EQ(button.WriteInt(15, 2), kState);
  EXPECT_FALSE(button.enabled());

  // A 4-byte custom value reads as its integer (a class number); other customs read 0.
  const UnitModel window =
      Make(UnitType::kWindowEx, {{12, 0, "\x64\0\0\0", 4}, {14, 0, "abcdef", 6}});
  EXPECT_EQ(window.ReadInt(12), 100);
  EXPECT_EQ(window.ReadInt(14), 0);
  EXPECT_TRUE(window.ReadText(12).is_null());

  // A stored position past the maximum is brought into range at once.
  EXPECT_EQ(Make(UnitType::kProgressbarEx, {{8, 150}, {10, 100}}).ReadInt(8), 100);
}

TEST(UnitModel, MaximumWritesKeepThePositionInRange) {
  UnitModel bar = Make(UnitType::kProgressbarEx);
  static const struct {
    int property;
    std::int32_t value;
    UnitChange change;
    std::int32_t position, maximum;
  } steps[] = {
      {8, 80, kLook, 80, 100},      {10, 50, kLook, 50, 50},  {10, -10, kLook, 0, -10},
      {8, 5, kNothing, 0, -10},     {10, 100, kLook, 0, 100}, {8, 100, kLook, 100, 100},
      {8, 101, kNothing, 100, 100},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << s.property << " = " << s.value);
    EXPECT_EQ(bar.WriteInt(s.property, s.value), s.change);
    EXPECT_EQ(bar.ReadInt(8), s.position);
    EXPECT_EQ(bar.ReadInt(10), s.maximum);
  }
}

TEST(UnitModel, ACoveringUnitGoesToItsStoredPlaceOnAGeometryWrite) {
  UnitModel skin = Make(UnitType::kWindowEx);
  skin.Cover(HitRect{0, 0, 694, 410});
  EXPECT_EQ(skin.rect().width, 694);
  EXPECT_EQ(skin.ReadInt(2), 30);  // reads give the stored place
  EXPECT_EQ(skin.WriteInt(2, 30), kGeometry);
  EXPECT_EQ(skin.rect().left, 10);
  EXPECT_EQ(skin.rect().width, 30);
  EXPECT_EQ(skin.WriteInt(2, 30), kNothing);
}

std::vector<std::uint8_t> ReadTemplate() {
  std::ifstream in(KV_WINDOW_TEMPLATE_BIN_PATH, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(UnitModel, TheStoredSetupWindowStartsAsTheHandlersExpect) {
  const std::vector<std::uint8_t> bytes = ReadTemplate();
  const Decoded<WindowTemplate> load = LoadWindowTemplate(bytes);
  ASSERT_TRUE(load);
  // Shown or hidden at start, every unit enabled, and what the handlers read there.
  static const struct {
    UnitId unit;
    std::int32_t visible;
    int property;  // 0: none
    std::int32_t value;
    const char* text;  // non-null: a text read
  } cases[] = {
      {kWindowSkin, 1, 17, 1, nullptr},
      {kActionPanel, 1, 0, 0, nullptr},
      {kProductTitleLabel, 1, 8, 0, "Kelvora"},
      {kTaglineLabel, 1, 0, 0, nullptr},
      {kLogoPicture, 1, 0, 0, nullptr},
      {kAgreeCheckBox, 1, 10, 1, nullptr},
      {kDesktopShortcutCheckBox, 1, 10, 1, nullptr},
      {kQuickInstallButton, 1, 0, 0, nullptr},
      {kCustomInstallButton, 1, 0, 0, nullptr},
      {kInstallDirLabel, 0, 0, 0, nullptr},
      {kInstallDirEdit, 0, 8, 0, "C:\\VoVIP"},
      {kBrowseButton, 0, 0, 0, nullptr},
      {kInstallButton, 0, 0, 0, nullptr},
      {kInstallProgress, 0, 8, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.unit);
    const UnitRecord* u = load->FindItem(kSetupWindow, c.unit);
    ASSERT_NE(u, nullptr);
    const UnitType type = UnitTypeFromWord(u->type_word);
    const Decoded<PropertyBlock> block = DecodePropertyBlock(u->property_data, type);
    ASSERT_TRUE(block);
    const UnitModel unit(type, HitRect{u->left, u->top, u->width, u->height}, *block);
    EXPECT_EQ(unit.ReadInt(5), c.visible);
    EXPECT_EQ(unit.ReadInt(6), 0);
    if (c.text != nullptr) {
      EXPECT_EQ(unit.ReadText(c.property).view(), std::string_view(c.text));
    } else if (c.property != 0) {
      EXPECT_EQ(unit.ReadInt(c.property), c.value);
    }
  }
}

}  // namespace
}  // namespace kv
