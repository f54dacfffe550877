#include "platform/win32/controls/unit_factory.h"

#include "platform/skin_record.h"
#include "platform/win32/controls/pack_units.h"
#include "platform/win32/controls/picture_cache.h"

namespace kv {

using namespace pack_prop;

std::unique_ptr<Unit> CreatePackUnit(std::uint32_t type_word, UnitId id, HitRect rect,
                                     ByteSpan property_data) {
  const UnitType type = UnitTypeFromWord(type_word);
  if (type == UnitType::kUnknown || type == UnitType::kWindow) {
    return nullptr;
  }
  const Decoded<PropertyBlock> load = DecodePropertyBlock(property_data, type);
  if (!load) {
    return nullptr;
  }
  PropertyStore props(type, *load);
  PictureCache& pictures = ThePictureCache();
  auto skin = [&](int number) { return SkinFromValue(props.Custom(number), pictures); };
  switch (type) {
    case UnitType::kWindowEx: {
      std::vector<Skin> captions;
      if (const Decoded<CaptionButtonSkins> c =
              DecodeCaptionButtonSkins(props.Custom(kWindowCaptionSkins))) {
        for (const SkinRecord& record : c->records) {
          captions.push_back(SkinFromRecord(record, pictures));
        }
      }
      Skin window_skin = skin(kWindowSkin);
      return std::make_unique<WindowEx>(id, rect, std::move(props), std::move(window_skin),
                                        std::move(captions));
    }
    case UnitType::kButtonEx: {
      Skin s = skin(kButtonSkin);
      return std::make_unique<ButtonEx>(id, rect, std::move(props), std::move(s));
    }
    case UnitType::kLabelEx:
      return std::make_unique<LabelEx>(id, rect, std::move(props));
    case UnitType::kPictureEx: {
      Skin s = skin(kPictureSkin);
      return std::make_unique<PictureEx>(id, rect, std::move(props), std::move(s));
    }
    case UnitType::kSuperbuttonEx: {
      Skin s = skin(kSuperSkin);
      return std::make_unique<SuperbuttonEx>(id, rect, std::move(props), std::move(s));
    }
    case UnitType::kChoiceboxEx:
      return std::make_unique<ChoiceboxEx>(id, rect, std::move(props));
    case UnitType::kProgressbarEx: {
      Skin s = skin(kProgressSkin);
      return std::make_unique<ProgressbarEx>(id, rect, std::move(props), std::move(s));
    }
    case UnitType::kEditboxEx:
      return std::make_unique<EditboxEx>(id, rect, std::move(props));
    case UnitType::kMinutesboxEx: {
      Skin s = skin(kPanelSkin);
      return std::make_unique<MinutesboxEx>(id, rect, std::move(props), std::move(s));
    }
    default:
      return nullptr;
  }
}

}  // namespace kv
