#include "platform/win32/controls/unit_factory.h"

#include "platform/skin_record.h"
#include "platform/win32/controls/pack_units.h"
#include "platform/win32/controls/picture_cache.h"

namespace kv {
namespace {

using namespace prop;

// A unit type drawn from the skin that one of its properties holds.
template <typename SkinnedUnit>
std::unique_ptr<Unit> WithSkin(UnitId id, UnitModel model, int skin_property) {
  Skin skin = SkinFromValue(model.Custom(skin_property), ThePictureCache());
  return std::make_unique<SkinnedUnit>(id, std::move(model), std::move(skin));
}

std::unique_ptr<Unit> MakeWindowEx(UnitId id, UnitModel model) {
  PictureCache& pictures = ThePictureCache();
  std::vector<Skin> captions;
  if (const Decoded<CaptionButtonSkins> c =
          DecodeCaptionButtonSkins(model.Custom(kWindowCaptionSkins))) {
    for (const SkinRecord& record : c->records) {
      captions.push_back(SkinFromRecord(record, pictures));
    }
  }
  Skin skin = SkinFromValue(model.Custom(kWindowExSkin), pictures);
  return std::make_unique<WindowEx>(id, std::move(model), std::move(skin), std::move(captions));
}

}  // namespace

std::unique_ptr<Unit> CreatePackUnit(std::uint32_t type_word,
                                     UnitId id,
                                     HitRect rect,
                                     ByteSpan property_data) {
  const UnitType type = UnitTypeFromWord(type_word);
  if (type == UnitType::kUnknown || type == UnitType::kWindow) {
    return nullptr;
  }
  const Decoded<PropertyBlock> load = DecodePropertyBlock(property_data, type);
  if (!load) {
    return nullptr;
  }
  UnitModel model(type, rect, *load);
  switch (type) {
    case UnitType::kWindowEx: return MakeWindowEx(id, std::move(model));
    case UnitType::kButtonEx: return WithSkin<ButtonEx>(id, std::move(model), kButtonSkin);
    case UnitType::kLabelEx: return std::make_unique<LabelEx>(id, std::move(model));
    case UnitType::kPictureEx: return WithSkin<PictureEx>(id, std::move(model), kPictureSkin);
    case UnitType::kSuperbuttonEx:
      return WithSkin<SuperbuttonEx>(id, std::move(model), kSuperbuttonSkin);
    case UnitType::kChoiceboxEx: return std::make_unique<ChoiceboxEx>(id, std::move(model));
    case UnitType::kProgressbarEx:
      return WithSkin<ProgressbarEx>(id, std::move(model), kProgressSkin);
    case UnitType::kEditboxEx: return std::make_unique<EditboxEx>(id, std::move(model));
    case UnitType::kMinutesboxEx: return WithSkin<MinutesboxEx>(id, std::move(model), kPanelSkin);
    default: return nullptr;
  }
}

}  // namespace kv
