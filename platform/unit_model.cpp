#include "platform/unit_model.h"

#include <algorithm>

namespace kv {
namespace {

bool SameRect(const HitRect& a, const HitRect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

template <typename Rect>
auto& GeometryField(Rect& r, int property) {
  switch (property) {
    case prop::kLeft: return r.left;
    case prop::kTop: return r.top;
    case prop::kWidth: return r.width;
    default: return r.height;
  }
}

bool IsGeometry(int property) { return property >= prop::kLeft && property <= prop::kHeight; }

}  // namespace

UnitModel::UnitModel(UnitType type, HitRect rect, const PropertyBlock& block)
    : type_(type), stored_rect_(rect), rect_(rect) {
  const UnitTypeTable& table = TypeTable(type);
  values_.resize(table.properties.size());
  for (std::size_t i = 0; i < values_.size(); ++i) {
    values_[i].kind = PropKindFromLetter(table.properties[i]);
  }
  if (block.values.empty()) {
    for (const PropertyDefault& d : table.defaults) {
      if (Value* p = Get(d.number)) {
        p->integer = d.value;
      }
    }
  }
  for (const PropertyValue& v : block.values) {
    Value* p = Get(v.number);
    if (p == nullptr) {
      continue;
    }
    p->integer = v.integer;
    if (p->kind == PropKind::kText) {
      p->text.assign(v.bytes.begin(), v.bytes.end());
    } else if (p->kind == PropKind::kCustom) {
      p->custom = v.bytes;
    }
  }
  Bound();
}

const UnitModel::Value* UnitModel::Get(int number) const {
  const int index = number - kFirstOwnProperty;
  if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) {
    return nullptr;
  }
  return &values_[static_cast<std::size_t>(index)];
}

UnitModel::Value* UnitModel::Get(int number) {
  return const_cast<Value*>(static_cast<const UnitModel*>(this)->Get(number));
}

bool UnitModel::visible() const {
  const int number = TypeTable(type_).visible;
  return number == 0 || Logical(number);
}

bool UnitModel::enabled() const {
  const int number = TypeTable(type_).disabled;
  return number == 0 || !Logical(number);
}

std::int32_t UnitModel::ReadInt(int property) const {
  if (IsGeometry(property)) {
    return GeometryField(stored_rect_, property);
  }
  if (property == prop::kVisible) {
    return visible() ? 1 : 0;
  }
  if (property == prop::kDisabled) {
    return enabled() ? 0 : 1;
  }
  const Value* p = Get(property);
  if (p == nullptr) {
    return 0;
  }
  switch (p->kind) {
    case PropKind::kLogical: return p->integer == 1 ? 1 : 0;
    case PropKind::kInteger:
    case PropKind::kColour: return p->integer;
    case PropKind::kCustom: return CustomInteger(p->custom).value_or(0);
    case PropKind::kText: return 0;
  }
  return 0;
}

Text UnitModel::ReadText(int property) const {
  const Value* p = Get(property);
  if (p == nullptr || p->kind != PropKind::kText || p->text.empty()) {
    return Text::Null();
  }
  return Text(p->text);
}

UnitChange UnitModel::WriteInt(int property, std::int32_t value) {
  if (IsGeometry(property)) {
    return WriteGeometry(property, value);
  }
  const UnitTypeTable& table = TypeTable(type_);
  if (property == prop::kVisible) {
    property = table.visible;
  } else if (property == prop::kDisabled) {
    property = table.disabled;
  }
  Value* p = Get(property);
  if (p == nullptr || p->kind == PropKind::kText || p->kind == PropKind::kCustom) {
    return UnitChange::kNothing;
  }
  if (p->kind == PropKind::kLogical) {
    value = value != 0 ? 1 : 0;
  }
  if (table.bounded != 0 && property == table.bounded) {
    value = std::clamp<std::int32_t>(value, 0, BoundMaximum());
  }
  if (p->integer == value) {
    return UnitChange::kNothing;
  }
  p->integer = value;
  if (table.bounded != 0 && property == table.bound_maximum) {
    Bound();
  }
  if (property == table.visible) {
    return UnitChange::kVisibility;
  }
  if (property == table.disabled) {
    return UnitChange::kState;
  }
  return UnitChange::kLook;
}

UnitChange UnitModel::WriteText(int property, const char* value) {
  Value* p = Get(property);
  if (p == nullptr || p->kind != PropKind::kText) {
    return UnitChange::kNothing;
  }
  const std::string_view text = value != nullptr ? std::string_view(value) : std::string_view();
  if (p->text == text) {
    return UnitChange::kNothing;
  }
  p->text.assign(text);
  return UnitChange::kLook;
}

const std::string& UnitModel::Str(int number) const {
  static const std::string empty;
  const Value* p = Get(number);
  return p != nullptr && p->kind == PropKind::kText ? p->text : empty;
}

ByteSpan UnitModel::Custom(int number) const {
  const Value* p = Get(number);
  return p != nullptr && p->kind == PropKind::kCustom ? p->custom : ByteSpan{};
}

UnitChange UnitModel::WriteGeometry(int property, std::int32_t value) {
  HitRect r = stored_rect_;
  GeometryField(r, property) = value;
  // A unit covering another area goes to its stored place even when the value stays.
  if (SameRect(r, stored_rect_) && SameRect(rect_, stored_rect_)) {
    return UnitChange::kNothing;
  }
  stored_rect_ = r;
  rect_ = r;
  return UnitChange::kGeometry;
}

void UnitModel::Bound() {
  const UnitTypeTable& table = TypeTable(type_);
  if (Value* p = table.bounded != 0 ? Get(table.bounded) : nullptr) {
    p->integer = std::clamp<std::int32_t>(p->integer, 0, BoundMaximum());
  }
}

std::int32_t UnitModel::BoundMaximum() const {
  return std::max<std::int32_t>(0, ReadInt(TypeTable(type_).bound_maximum));
}

}  // namespace kv
