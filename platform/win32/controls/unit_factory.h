// Creates the control pack's unit of a stored type from its property data.
#pragma once

#include <memory>

#include "platform/hit_test.h"
#include "platform/property_block.h"
#include "platform/win32/controls/unit.h"

namespace kv {

// The unit of `type_word` with identifier `id` at `rect` (relative to its container),
// its own properties decoded from `property_data`; null when the type is not one of the
// pack's or its data cannot be decoded.
std::unique_ptr<Unit> CreatePackUnit(std::uint32_t type_word,
                                     UnitId id,
                                     HitRect rect,
                                     ByteSpan property_data);

}  // namespace kv
