// WindowTemplate: the program's stored window description, read from its byte segment.
// The reader is bounded: every length is checked against what remains, and a length of
// the top level or of an ItemBlock that runs past its data fails the whole load.
// Decoded values refer into the segment (spans); the segment outlives the template.
//
// Each item keeps its place in the ItemBlock and every stored word, so WriteWindowTemplate
// gives back the same bytes; menu items (identifiers 0x26xxxxxx) are read too;
// LoadWindowTemplate, FindWindowRecord, FindItem, property_data and BindingFor are what the
// runtime uses.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/decoded.h"
#include "platform/runtime.h"

namespace kv {

using ByteSpan = std::span<const std::uint8_t>;

struct EventBinding {
  std::int32_t event = 0;
  std::int32_t routine_ref = -1;  // -1: none
};

// One item of a window: a unit, or the window's own item (index 0).
struct UnitRecord {
  std::uint32_t id = 0;
  std::uint32_t type_word = 0;       // library number << 16 | type number (1-based)
  std::uint32_t binding_source = 0;  // 0: own bindings
  std::string name;                  // code page 936 bytes
  std::string comment;
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  std::uint32_t parent = 0;  // 0: the window
  std::vector<std::uint32_t> children;
  std::vector<std::uint8_t> cursor;  // counted bytes as stored
  std::string tag;
  std::uint32_t flags = 0;  // bit 0 visible, bit 1 disabled, bit 2 tab stop
  std::int32_t tab_order = 0;
  std::vector<EventBinding> bindings;
  ByteSpan property_data;  // the PropertyBlock; empty for the window item

  // Stored words nothing reads, kept so that writing gives back the same bytes.
  std::array<std::uint8_t, 16> reserved_head{};  // offset 8
  std::uint32_t object_slot = 0;                 // S
  std::uint32_t cursor_slot = 0;                 // S + 20
  std::uint32_t reserved_after_tag = 0;
  std::array<std::uint8_t, 20> reserved_tail{};
  // Where the item lies: offset from the end of the ItemBlock's two tables to its length
  // field, its length, and S (the offset just past the comment).
  std::uint32_t item_offset = 0;
  std::uint32_t item_length = 0;
  std::uint32_t name_end = 0;

  // Menu items (identifier 0x26xxxxxx): name, comment, two words, flags, caption and a
  // routine reference, which is kept as the binding of event 0.
  bool is_menu = false;
  std::uint32_t menu_word1 = 0, menu_word2 = 0;
  std::string caption;
};

inline bool IsMenuItemId(std::uint32_t id) { return (id >> 24) == 0x26; }

struct WindowRecord {
  std::uint32_t id = 0;
  std::uint32_t slot = 0;  // stored run-time slot, not used
  std::uint32_t word_a = 0, word_b = 0;
  std::string text1, text2;
  std::vector<std::uint32_t> item_ids;  // identifier table order
  std::vector<UnitRecord> items;        // same order
  std::uint32_t item_count = 0;         // as stored
};

struct WindowTemplate {
  std::vector<WindowRecord> windows;

  // The record of the window `id`; null when the template holds none.
  const WindowRecord* FindWindowRecord(WindowId id) const;
  // Item 0 or the window item's identifier: the window's own item.
  const UnitRecord* FindItem(WindowId window, std::uint32_t item) const;
};

// Reads the segment; fails as a whole on any top-level or ItemBlock length past its data.
// Errors, at the offset in the segment where reading stopped: kTruncated (a top-level field
// runs out), kBadLength (a count or length runs past its data, or bytes are left after the
// last window), kBadItem (an item's own fields run past it).
Decoded<WindowTemplate> LoadWindowTemplate(ByteSpan segment);

// The routine reference of the first binding of `event`; -1 when none matches.
std::int32_t BindingFor(const UnitRecord& item, std::int32_t event);

// The segment of `tmpl`: windows in order, items back to back in identifier-table order
// (item offsets and lengths are computed; the stored ones are not used).
std::vector<std::uint8_t> WriteWindowTemplate(const WindowTemplate& tmpl);

}  // namespace kv
