// The setup window as values: its own item and its fourteen units in stored order, with
// every stored field and each unit's own properties in its type's table order. Texts are
// UTF-8 here; the template writer converts them to code page 936. Pictures are named by
// their file in the pictures folder; the writer reads them and stores them whole.
//
// A look that names an earlier look's picture (mode -1) stores that picture's hash, which
// the writer computes from the named look's file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/skin_record.h"
#include "platform/unit_types.h"
#include "platform/window_template.h"

namespace kv::window_desc {

struct LookDesc {
  LookForm form = LookForm::kNone;
  std::string picture;  // kPicture: file name
  int names_look = 0;   // kPictureHash: the 1-based look whose picture it names
  std::array<std::int32_t, 21> values{};
};

struct SkinDesc {
  std::string type_name, skin_name, author, text4, identifier;  // UTF-8
  std::vector<std::uint8_t> extra;
  std::vector<LookDesc> looks;
};

struct FontDesc {
  std::string face;                      // UTF-8 (or the escaped form, ASCII)
  std::array<std::int32_t, 7> values{};  // size, style, alpha, rendering, effect x3
};

enum class CustomKind { kEmpty, kInteger, kPicture, kFont, kSkin, kCaptionSkins };

struct PropDesc {
  int number = 0;
  PropKind kind = PropKind::kInteger;
  std::int32_t integer = 0;  // integer, logical, colour; kInteger customs
  std::string text;          // text (UTF-8)
  CustomKind custom = CustomKind::kEmpty;
  std::string picture;          // kPicture
  FontDesc font;                // kFont
  std::vector<SkinDesc> skins;  // kSkin: one; kCaptionSkins: three
};

struct UnitDesc {
  std::string role;
  std::uint32_t id = 0;
  std::uint32_t type_word = 0;
  std::string name;  // UTF-8
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  std::uint32_t parent = 0;
  std::vector<std::uint32_t> children;
  std::uint32_t flags = 0;
  std::int32_t tab_order = 0;
  std::vector<EventBinding> bindings;
  bool has_property_block = true;  // false for the window's own item
  std::vector<PropDesc> props;
};

struct WindowDesc {
  std::uint32_t id = 0;
  std::uint32_t slot = 0;
  std::uint32_t word_a = 0, word_b = 0;
  std::vector<UnitDesc> items;  // stored order, the window's own item first
};

const WindowDesc& SetupWindowDescription();

}  // namespace kv::window_desc
