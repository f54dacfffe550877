// UnitModel: the properties of one control-pack unit as live values, and the rules for
// reading and writing them by number. How the unit looks is not its business: a write
// says what it changed, and the unit's host draws that.
//
// Numbers 0 to 3 are the stored geometry (left, top, width, height, relative to the
// container); 5 and 6 are the visible and disabled state, kept in the properties the
// type's table names (a type without one is always shown, or never disabled, and ignores
// the write); 8 upwards are the type's own, decoded from the stored PropertyBlock. A block
// without values leaves every own property at zero but the type's defaults.
//
// Reads: a logical property reads 1 exactly when its value is 1, else 0; a custom value
// reads as its 4-byte integer (else 0), a text as 0; a text read is an owned copy, the
// null text when it is empty; a property the type does not have reads 0 or null.
// Writes: an integer write stores a logical as 1 for any value but 0; an integer write to
// a text or custom property, a text write to any other, and a write to a property the
// type does not have change nothing; the type's bounded value is kept within 0 to its
// maximum (the maximum's writes included). A write that leaves the value as it was
// changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hit_test.h"
#include "platform/property_block.h"
#include "platform/text.h"
#include "platform/unit_types.h"

namespace kv {

// What a write changed.
enum class UnitChange : std::uint8_t {
  kNothing,     // the value is as it was, or the write does not apply
  kLook,        // what the unit shows (a text, a colour, a position, the check state)
  kGeometry,    // its place
  kVisibility,  // shown or hidden
  kState,       // enabled or disabled
};

class UnitModel {
 public:
  // A unit of no type: no properties, always shown and enabled.
  UnitModel() = default;
  explicit UnitModel(HitRect rect) : stored_rect_(rect), rect_(rect) {}
  // `block`'s values where given; custom values stay views into its bytes.
  UnitModel(UnitType type, HitRect rect, const PropertyBlock& block);

  UnitType type() const { return type_; }
  // Where the unit is drawn and hit, relative to its container: its stored place, or the
  // area it was told to cover.
  const HitRect& rect() const { return rect_; }
  // Draws the unit over `area` until a geometry write puts it at its stored place.
  void Cover(HitRect area) { rect_ = area; }

  bool visible() const;
  bool enabled() const;

  std::int32_t ReadInt(int property) const;
  Text ReadText(int property) const;
  [[nodiscard]] UnitChange WriteInt(int property, std::int32_t value);
  // Null writes the empty text.
  [[nodiscard]] UnitChange WriteText(int property, const char* value);

  // The own properties as the drawing code wants them.
  bool Logical(int number) const { return ReadInt(number) == 1; }
  const std::string& Str(int number) const;  // empty when not a text property
  ByteSpan Custom(int number) const;         // empty when not a custom property

 private:
  struct Value {
    PropKind kind = PropKind::kInteger;
    std::int32_t integer = 0;  // integer, colour, logical
    std::string text;          // code page 936 bytes
    ByteSpan custom;           // a view into the template
  };
  const Value* Get(int number) const;
  Value* Get(int number);
  UnitChange WriteGeometry(int property, std::int32_t value);
  // Brings the type's bounded value into its range.
  void Bound();
  std::int32_t BoundMaximum() const;

  UnitType type_ = UnitType::kUnknown;
  HitRect stored_rect_;
  HitRect rect_;
  std::vector<Value> values_;  // index: number - 8
};

}  // namespace kv
