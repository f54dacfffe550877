#include "platform/unit_types.h"

#include <iterator>

namespace kv {

UnitType UnitTypeFromWord(std::uint32_t type_word) {
  switch (type_word) {
    case kTypeWordWindow: return UnitType::kWindow;
    case kTypeWordWindowEx: return UnitType::kWindowEx;
    case kTypeWordButtonEx: return UnitType::kButtonEx;
    case kTypeWordLabelEx: return UnitType::kLabelEx;
    case kTypeWordPictureEx: return UnitType::kPictureEx;
    case kTypeWordSuperbuttonEx: return UnitType::kSuperbuttonEx;
    case kTypeWordChoiceboxEx: return UnitType::kChoiceboxEx;
    case kTypeWordProgressbarEx: return UnitType::kProgressbarEx;
    case kTypeWordEditboxEx: return UnitType::kEditboxEx;
    case kTypeWordMinutesboxEx: return UnitType::kMinutesboxEx;
    default: return UnitType::kUnknown;
  }
}

const UnitTypeTable& TypeTable(UnitType type) {
  using namespace prop;
  // Indexed by UnitType.
  static const UnitTypeTable kTables[] = {
      {},                                                    // kWindow
      {.properties = "iiiuuiullllililiucliiiiiutuliuuiiil",  // 8 to 42
       .visible = kWindowVisible,
       .disabled = kWindowDisabled,
       .defaults = {{{kWindowVisible, 1}, {kWindowShowCaptionButtons, 1}}}},
      {.properties = "tuucliulii",  // 8 to 17
       .visible = kButtonVisible,
       .disabled = kButtonDisabled,
       .defaults = {{{kButtonVisible, 1}}}},
      {.properties = "tiliuciliicculi",  // 8 to 22
       .visible = kLabelVisible,
       .defaults = {{{kLabelVisible, 1}, {kLabelWrap, 1}}}},
      {.properties = "iiiluuliiuli",  // 8 to 19
       .visible = kPictureVisible,
       .disabled = kPictureDisabled,
       .defaults = {{{kPictureVisible, 1}}}},
      {.properties = "tliiilluuucliulii",  // 8 to 24
       .visible = kSuperbuttonVisible,
       .disabled = kSuperbuttonDisabled,
       .defaults = {{{kSuperbuttonVisible, 1}, {kSuperbuttonIconAbove, 1}}}},
      {.properties = "tiluucliulii",  // 8 to 19
       .visible = kChoiceVisible,
       .disabled = kChoiceDisabled,
       .defaults = {{{kChoiceVisible, 1}, {kChoiceLayout, 1}}}},
      {.properties = "iiiiuliuli",  // 8 to 17
       .visible = kProgressVisible,
       .disabled = kProgressDisabled,
       .defaults = {{{kProgressVisible, 1}, {kProgressMaximum, 100}}},
       .bounded = kProgressPosition,
       .bound_maximum = kProgressMaximum},
      {.properties = "tlliiituiiiucliiiulii",  // 8 to 28
       .visible = kEditVisible,
       .disabled = kEditDisabled,
       .defaults = {{{kEditVisible, 1}}}},
      {.properties = "tiuiiuucliuli",  // 8 to 20
       .visible = kPanelVisible,
       .disabled = kPanelDisabled,
       .defaults = {{{kPanelVisible, 1}}}},
      {},  // kUnknown
  };
  static_assert(std::size(kTables) == static_cast<std::size_t>(UnitType::kUnknown) + 1);
  return kTables[static_cast<std::size_t>(type)];
}

std::string_view PropertyTable(UnitType type) { return TypeTable(type).properties; }

PropKind PropKindFromLetter(char letter) {
  switch (letter) {
    case 'i': return PropKind::kInteger;
    case 'l': return PropKind::kLogical;
    case 't': return PropKind::kText;
    case 'c': return PropKind::kColour;
    default: return PropKind::kCustom;
  }
}

}  // namespace kv
