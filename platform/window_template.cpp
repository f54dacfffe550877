/*
 * Turns the stored window segment into records and back. LoadWindowTemplate reads the keys, then
 * each window's fields and ItemBlock; ReadItemBlock finds the items and ReadItem decodes each one,
 * and the first failure is passed up and ends the load. WriteItem and WriteWindowTemplate repeat
 * the same field order, so a layout change must be made on both sides. The lookups return pointers
 * into the template's vectors, which hold only while those vectors stay unchanged.
 */
#include "platform/window_template.h"

#include <algorithm>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/decoded.h"

namespace kv {
namespace {

std::string ToString(ByteSpan b) { return std::string(b.begin(), b.end()); }

// One item, `r` over its bytes (after its length field). kBadItem where reading stopped
// when a field runs past the item or a count does not fit in it.
Decoded<UnitRecord> ReadItem(ByteReader& r, std::uint32_t id) {
  UnitRecord u;
  u.id = id;
  u.is_menu = IsMenuItemId(id);
  r.ReadU32(&u.type_word);
  r.ReadU32(&u.binding_source);
  ByteSpan head;
  if (r.ReadBytes(u.reserved_head.size(), &head)) {
    std::copy(head.begin(), head.end(), u.reserved_head.begin());
  }
  ByteSpan name, comment;
  r.ReadText(&name);
  r.ReadText(&comment);
  // One test covers all the reads above; nothing read as text is copied before it.
  if (!r.ok()) {
    return FailureOf(r, DecodeError::kBadItem);
  }
  u.name = ToString(name);
  u.comment = ToString(comment);
  // Taken before the next field is read, so it marks where the menu and unit layouts part.
  u.name_end = static_cast<std::uint32_t>(r.position());

  if (u.is_menu) {
    std::uint32_t flags = 0;
    ByteSpan caption;
    std::int32_t ref = -1;
    r.ReadU32(&u.menu_word1);
    r.ReadU32(&u.menu_word2);
    r.ReadU32(&flags);
    r.ReadText(&caption);
    r.ReadI32(&ref);
    if (!r.ok()) {
      return FailureOf(r, DecodeError::kBadItem);
    }
    u.flags = flags;
    u.caption = ToString(caption);
    // Stored as a binding so that BindingFor(u, 0) finds a menu item's routine as it does a
    // unit's; WriteItem fetches it the same way.
    u.bindings.push_back({0, ref});
    return u;
  }

  std::size_t k = 0;
  r.ReadU32(&u.object_slot);
  r.ReadI32(&u.left);
  r.ReadI32(&u.top);
  r.ReadI32(&u.width);
  r.ReadI32(&u.height);
  r.ReadU32(&u.cursor_slot);
  r.ReadU32(&u.parent);
  // 4 is the size of one child identifier, and the 8 further down that of one binding, event plus
  // routine. A refused count ends the item before its vector is resized.
  if (!r.ReadCount(4, &k)) {
    return FailureOf(r, DecodeError::kBadItem);
  }
  u.children.resize(k);
  for (std::uint32_t& child : u.children) {
    r.ReadU32(&child);
  }
  ByteSpan cursor, tag;
  r.ReadCounted(&cursor);
  r.ReadText(&tag);
  r.ReadU32(&u.reserved_after_tag);
  r.ReadU32(&u.flags);
  r.ReadI32(&u.tab_order);
  std::size_t m = 0;
  if (!r.ReadCount(8, &m)) {
    return FailureOf(r, DecodeError::kBadItem);
  }
  u.cursor.assign(cursor.begin(), cursor.end());
  u.tag = ToString(tag);
  u.bindings.resize(m);
  for (EventBinding& b : u.bindings) {
    r.ReadI32(&b.event);
    r.ReadI32(&b.routine_ref);
  }
  ByteSpan tail;
  if (!r.ReadBytes(u.reserved_tail.size(), &tail)) {
    return FailureOf(r, DecodeError::kBadItem);
  }
  std::copy(tail.begin(), tail.end(), u.reserved_tail.begin());
  // The property block has no length of its own: it is whatever the item has left, so every other
  // field must be read first. This is a view into the segment, not a copy.
  u.property_data = r.rest();
  return u;
}

// A length or count of the top level that failed: missing is kTruncated, past its data
// kBadLength.
DecodeFailure TopLevelFailure(const ByteReader& r) {
  return FailureOf(r, r.failure() == ReadFailure::kOutOfBytes ? DecodeError::kTruncated
                                                              : DecodeError::kBadLength);
}

// Reads one window's ItemBlock into `w`; `block` is over the ItemBlock's bytes.
Decoded<bool> ReadItemBlock(ByteReader block, std::uint32_t count, WindowRecord* w) {
  // Each item takes 8 table bytes, an identifier and an offset. Dividing avoids the overflow that
  // 8 * count could have in 32 bits. With 20 bytes left, 20 / 8 is 2, so a count of 3 fails.
  if (count > block.remaining() / 8) {
    block.Fail();  // the two tables do not fit
    return FailureOf(block, DecodeError::kBadLength);
  }
  ByteReader ids = block.Sub(4 * static_cast<std::size_t>(count));
  ByteReader offsets = block.Sub(4 * static_cast<std::size_t>(count));
  const ByteReader items = block.Sub(block.remaining());
  w->item_ids.resize(count);
  w->items.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    ids.ReadU32(&w->item_ids[i]);
    std::int32_t offset = 0;
    const auto within = [&items](std::int32_t v) {
      // The cast lets one comparison refuse negative offsets too: -1 becomes 4294967295, beyond
      // the size.
      return static_cast<std::uint32_t>(v) <= items.size();
    };
    if (!offsets.ReadI32If(within, &offset)) {
      return FailureOf(offsets, DecodeError::kBadLength);
    }
    // A fresh copy for each item, since offsets count from the start of the items area; the items
    // may therefore lie in any order.
    ByteReader at = items;
    at.Skip(offset);
    ByteReader item = at.SubCounted();
    if (!item.ok()) {
      return FailureOf(item, DecodeError::kBadLength);
    }
    Decoded<UnitRecord> read = ReadItem(item, w->item_ids[i]);
    if (!read) {
      return read.failure();
    }
    UnitRecord& u = w->items[i];
    u = std::move(*read);
    // Set after the move, which replaces the whole record and would wipe them.
    u.item_offset = static_cast<std::uint32_t>(offset);
    u.item_length = static_cast<std::uint32_t>(item.size());
  }
  return true;
}

void WriteItem(ByteWriter& w, const UnitRecord& u) {
  w.WriteU32(u.type_word);
  w.WriteU32(u.binding_source);
  w.WriteBytes(u.reserved_head);
  w.WriteText(u.name);
  w.WriteText(u.comment);
  if (u.is_menu) {
    w.WriteU32(u.menu_word1);
    w.WriteU32(u.menu_word2);
    w.WriteU32(u.flags);
    w.WriteText(u.caption);
    w.WriteI32(BindingFor(u, 0));
    return;
  }
  w.WriteU32(u.object_slot);
  w.WriteI32(u.left);
  w.WriteI32(u.top);
  w.WriteI32(u.width);
  w.WriteI32(u.height);
  w.WriteU32(u.cursor_slot);
  w.WriteU32(u.parent);
  w.WriteI32(static_cast<std::int32_t>(u.children.size()));
  for (std::uint32_t child : u.children) {
    w.WriteU32(child);
  }
  w.WriteCounted(u.cursor);
  w.WriteText(u.tag);
  w.WriteU32(u.reserved_after_tag);
  w.WriteU32(u.flags);
  w.WriteI32(u.tab_order);
  w.WriteI32(static_cast<std::int32_t>(u.bindings.size()));
  for (const EventBinding& b : u.bindings) {
    w.WriteI32(b.event);
    w.WriteI32(b.routine_ref);
  }
  w.WriteBytes(u.reserved_tail);
  // Written last and without a length; the counted write around the whole item is what bounds it.
  w.WriteBytes(u.property_data);
}

}  // namespace

const WindowRecord* WindowTemplate::FindWindowRecord(WindowId id) const {
  for (const WindowRecord& w : windows) {
    if (w.id == id) {
      return &w;
    }
  }
  return nullptr;
}

const UnitRecord* WindowTemplate::FindItem(WindowId window, std::uint32_t item) const {
  const WindowRecord* w = FindWindowRecord(window);
  if (w == nullptr || w->items.empty()) {
    return nullptr;
  }
  // The window's own item is the first one, reached by 0 or by its identifier.
  if (item == 0 || item == w->items.front().id) {
    return &w->items.front();
  }
  for (const UnitRecord& u : w->items) {
    if (u.id == item) {
      return &u;
    }
  }
  return nullptr;
}

std::int32_t BindingFor(const UnitRecord& item, std::int32_t event) {
  for (const EventBinding& b : item.bindings) {
    if (b.event == event) {
      // Any negative reference is reported as -1, so -5 gives -1. The first binding of the event
      // decides, even when it names no routine.
      return b.routine_ref < 0 ? -1 : b.routine_ref;
    }
  }
  return -1;
}

Decoded<WindowTemplate> LoadWindowTemplate(ByteSpan segment) {
  ByteReader r(segment);
  // The key block: counted bytes of whole keys, 8 bytes per window.
  std::int32_t key_bytes = 0;
  // The sign is tested first, so the cast to unsigned sees no negative number.
  const auto whole_keys = [&r](std::int32_t n) {
    return n >= 0 && n % 8 == 0 && static_cast<std::uint32_t>(n) <= r.remaining();
  };
  if (!r.ReadI32If(whole_keys, &key_bytes)) {
    return TopLevelFailure(r);
  }
  ByteReader keys = r.Sub(static_cast<std::size_t>(key_bytes));
  const std::size_t count = keys.size() / 8;
  WindowTemplate t;
  t.windows.resize(count);
  for (WindowRecord& w : t.windows) {
    keys.ReadU32(&w.id);
  }
  // The key block holds all identifiers, then all slots, not pairs. With 24 bytes there are 3
  // windows: identifiers in bytes 0 to 11, slots in 12 to 23. The two loops must stay separate and
  // in this order.
  for (WindowRecord& w : t.windows) {
    keys.ReadU32(&w.slot);
  }
  for (WindowRecord& w : t.windows) {
    ByteSpan text1, text2;
    std::int32_t item_count = 0;
    r.ReadU32(&w.word_a);
    r.ReadU32(&w.word_b);
    r.ReadCounted(&text1);
    r.ReadCounted(&text2);
    // The item count is checked against the ItemBlock, once that is read.
    r.ReadI32If([](std::int32_t n) { return n >= 0; }, &item_count);
    if (!r.ok()) {
      return TopLevelFailure(r);
    }
    w.text1 = ToString(text1);
    w.text2 = ToString(text2);
    w.item_count = static_cast<std::uint32_t>(item_count);
    ByteReader block = r.SubCounted();
    if (!block.ok()) {
      return TopLevelFailure(block);
    }
    if (Decoded<bool> items = ReadItemBlock(block, w.item_count, &w); !items) {
      return items.failure();
    }
  }
  if (!r.at_end()) {
    // No read has failed at this point, so the reader is marked as failed by hand before the
    // failure is made from it.
    r.Fail();
    return FailureOf(r, DecodeError::kBadLength);
  }
  return t;
}

std::vector<std::uint8_t> WriteWindowTemplate(const WindowTemplate& tmpl) {
  ByteWriter w;
  w.WriteI32(static_cast<std::int32_t>(8 * tmpl.windows.size()));
  for (const WindowRecord& win : tmpl.windows) {
    w.WriteU32(win.id);
  }
  for (const WindowRecord& win : tmpl.windows) {
    w.WriteU32(win.slot);
  }
  for (const WindowRecord& win : tmpl.windows) {
    w.WriteU32(win.word_a);
    w.WriteU32(win.word_b);
    w.WriteCounted(win.text1);
    w.WriteCounted(win.text2);
    // Counted from the items themselves; the stored item_count and item_ids play no part in
    // writing, so editing those alone changes nothing.
    w.WriteI32(static_cast<std::int32_t>(win.items.size()));
    ByteWriter items;
    std::vector<std::uint32_t> offsets;
    for (const UnitRecord& u : win.items) {
      // Taken before the item is appended, so it points at the item's length field; the first
      // offset is 0.
      offsets.push_back(static_cast<std::uint32_t>(items.size()));
      ByteWriter one;
      WriteItem(one, u);
      items.WriteCounted(one.bytes());
    }
    // Built apart because its total length goes in front of it. Identifiers, offsets and items
    // follow in the order in which ReadItemBlock splits them.
    ByteWriter block;
    for (const UnitRecord& u : win.items) {
      block.WriteU32(u.id);
    }
    for (std::uint32_t off : offsets) {
      block.WriteU32(off);
    }
    block.WriteBytes(items.bytes());
    w.WriteCounted(block.bytes());
  }
  return w.Take();
}

}  // namespace kv
