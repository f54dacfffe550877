#include "platform/win32/controls/property_store.h"

namespace kv {

PropertyStore::PropertyStore(UnitType type, const PropertyBlock& block) {
  const std::string_view table = PropertyTable(type);
  values_.resize(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    values_[i].kind = PropKindFromLetter(table[i]);
  }
  for (const PropertyValue& v : block.values) {
    LiveProperty* p = Get(v.number);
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
  stored_ = !block.values.empty();
}

const LiveProperty* PropertyStore::Get(int number) const {
  const int index = number - kFirstOwnProperty;
  if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) {
    return nullptr;
  }
  return &values_[index];
}

LiveProperty* PropertyStore::Get(int number) {
  return const_cast<LiveProperty*>(static_cast<const PropertyStore*>(this)->Get(number));
}

std::int32_t PropertyStore::Int(int number, std::int32_t fallback) const {
  const LiveProperty* p = Get(number);
  if (p == nullptr) {
    return fallback;
  }
  if (p->kind == PropKind::kCustom) {
    return CustomInteger(p->custom).value_or(0);
  }
  return p->integer;
}

bool PropertyStore::Logical(int number, bool fallback) const {
  const LiveProperty* p = Get(number);
  if (p == nullptr) {
    return fallback;
  }
  return p->integer == 1;
}

const std::string& PropertyStore::Str(int number) const {
  static const std::string empty;
  const LiveProperty* p = Get(number);
  return p != nullptr ? p->text : empty;
}

ByteSpan PropertyStore::Custom(int number) const {
  const LiveProperty* p = Get(number);
  return p != nullptr ? p->custom : ByteSpan{};
}

bool PropertyStore::Changes(int number, std::int32_t value) const {
  const LiveProperty* p = Get(number);
  if (p == nullptr) {
    return false;
  }
  return p->integer != ((p->kind == PropKind::kLogical) ? (value != 0 ? 1 : 0) : value);
}

void PropertyStore::SetInt(int number, std::int32_t value) {
  LiveProperty* p = Get(number);
  if (p == nullptr) {
    return;
  }
  p->integer = (p->kind == PropKind::kLogical) ? (value != 0 ? 1 : 0) : value;
}

void PropertyStore::SetStr(int number, std::string value) {
  LiveProperty* p = Get(number);
  if (p != nullptr) {
    p->text = std::move(value);
  }
}

}  // namespace kv
