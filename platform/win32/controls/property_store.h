// A unit's own properties (number 8 upwards) as live values: decoded once from the
// stored PropertyBlock, then read and written by number. Texts are owned copies (code
// page 936 bytes); custom values stay views into the template.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/property_block.h"
#include "platform/unit_types.h"

namespace kv {

struct LiveProperty {
  PropKind kind = PropKind::kInteger;
  std::int32_t integer = 0;
  std::string text;
  ByteSpan custom;
};

class PropertyStore {
 public:
  PropertyStore() = default;
  // All properties of `type`'s table, from the stored values where given. A block with
  // no values leaves every property at zero; the unit then sets its type's defaults.
  PropertyStore(UnitType type, const PropertyBlock& block);

  bool Has(int number) const { return Get(number) != nullptr; }
  const LiveProperty* Get(int number) const;
  LiveProperty* Get(int number);
  bool stored() const { return stored_; }  // values came from the template

  // Integer, colour or logical value; `fallback` when the property does not exist.
  std::int32_t Int(int number, std::int32_t fallback = 0) const;
  // A logical value: true exactly when it is 1.
  bool Logical(int number, bool fallback = false) const;
  const std::string& Str(int number) const;
  ByteSpan Custom(int number) const;

  // Whether SetInt(number, value) would store a different value.
  bool Changes(int number, std::int32_t value) const;
  void SetInt(int number, std::int32_t value);
  void SetStr(int number, std::string value);

 private:
  std::vector<LiveProperty> values_;  // index: number - 8
  bool stored_ = false;
};

}  // namespace kv
