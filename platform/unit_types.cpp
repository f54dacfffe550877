#include "platform/unit_types.h"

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

std::string_view PropertyTable(UnitType type) {
  switch (type) {
    case UnitType::kWindowEx: return "iiiuuiullllililiucliiiiiutuliuuiiil";  // 8 to 42
    case UnitType::kButtonEx: return "tuucliulii";                           // 8 to 17
    case UnitType::kLabelEx: return "tiliuciliicculi";                       // 8 to 22
    case UnitType::kPictureEx: return "iiiluuliiuli";                        // 8 to 19
    case UnitType::kSuperbuttonEx: return "tliiilluuucliulii";               // 8 to 24
    case UnitType::kChoiceboxEx: return "tiluucliulii";                      // 8 to 19
    case UnitType::kProgressbarEx: return "iiiiuliuli";                      // 8 to 17
    case UnitType::kEditboxEx: return "tlliiituiiiucliiiulii";               // 8 to 28
    case UnitType::kMinutesboxEx: return "tiuiiuucliuli";                    // 8 to 20
    default: return {};
  }
}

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
