#include "platform/window_template.h"

#include <algorithm>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"

namespace kv {
namespace {

std::string ToString(ByteSpan b) { return std::string(b.begin(), b.end()); }

// One item's bytes (after its length field). False when a field runs past the item.
bool ReadItem(ByteReader& r, std::uint32_t id, UnitRecord* u) {
  u->id = id;
  u->is_menu = IsMenuItemId(id);
  r.ReadU32(&u->type_word);
  r.ReadU32(&u->binding_source);
  ByteSpan head;
  if (r.ReadBytes(u->reserved_head.size(), &head)) {
    std::copy(head.begin(), head.end(), u->reserved_head.begin());
  }
  ByteSpan name, comment;
  r.ReadText(&name);
  r.ReadText(&comment);
  if (!r.ok()) {
    return false;
  }
  u->name = ToString(name);
  u->comment = ToString(comment);
  u->name_end = static_cast<std::uint32_t>(r.position());

  if (u->is_menu) {
    std::uint32_t flags = 0;
    ByteSpan caption;
    std::int32_t ref = -1;
    r.ReadU32(&u->menu_word1);
    r.ReadU32(&u->menu_word2);
    r.ReadU32(&flags);
    r.ReadText(&caption);
    r.ReadI32(&ref);
    if (!r.ok()) {
      return false;
    }
    u->flags = flags;
    u->caption = ToString(caption);
    u->bindings.push_back({0, ref});
    return true;
  }

  std::int32_t k = 0;
  r.ReadU32(&u->object_slot);
  r.ReadI32(&u->left);
  r.ReadI32(&u->top);
  r.ReadI32(&u->width);
  r.ReadI32(&u->height);
  r.ReadU32(&u->cursor_slot);
  r.ReadU32(&u->parent);
  r.ReadI32(&k);
  if (!r.ok() || k < 0 || static_cast<std::uint32_t>(k) > r.remaining() / 4) {
    return false;
  }
  u->children.resize(static_cast<std::size_t>(k));
  for (std::uint32_t& child : u->children) {
    r.ReadU32(&child);
  }
  ByteSpan cursor, tag;
  r.ReadCounted(&cursor);
  r.ReadText(&tag);
  r.ReadU32(&u->reserved_after_tag);
  r.ReadU32(&u->flags);
  r.ReadI32(&u->tab_order);
  std::int32_t m = 0;
  r.ReadI32(&m);
  if (!r.ok() || m < 0 || static_cast<std::uint32_t>(m) > r.remaining() / 8) {
    return false;
  }
  u->cursor.assign(cursor.begin(), cursor.end());
  u->tag = ToString(tag);
  u->bindings.resize(static_cast<std::size_t>(m));
  for (EventBinding& b : u->bindings) {
    r.ReadI32(&b.event);
    r.ReadI32(&b.routine_ref);
  }
  ByteSpan tail;
  if (!r.ReadBytes(u->reserved_tail.size(), &tail)) {
    return false;
  }
  std::copy(tail.begin(), tail.end(), u->reserved_tail.begin());
  u->property_data = r.rest();
  return true;
}

TemplateLoad Fail(TemplateError error, std::size_t offset) {
  TemplateLoad load;
  load.error = error;
  load.offset = offset;
  return load;
}

// The int32 length of a counted field. A missing length is `missing`; a negative one, or
// one running past the data that holds it, is kBadLength.
TemplateError ReadFieldLength(ByteReader& r, TemplateError missing, std::size_t* n) {
  std::int32_t length = 0;
  if (!r.ReadI32(&length)) {
    return missing;
  }
  if (length < 0 || static_cast<std::uint32_t>(length) > r.remaining()) {
    return TemplateError::kBadLength;
  }
  *n = static_cast<std::size_t>(length);
  return TemplateError::kNone;
}

// Reads one window's ItemBlock into `w`.
TemplateLoad ReadItemBlock(ByteReader block, std::uint32_t count, WindowRecord* w) {
  const std::size_t start = block.offset();
  if (count > block.remaining() / 8) {
    return Fail(TemplateError::kBadLength, start);
  }
  const std::size_t tables = 8 * static_cast<std::size_t>(count);
  w->item_ids.resize(count);
  std::vector<std::uint32_t> offsets(count);
  for (std::uint32_t& id : w->item_ids) {
    block.ReadU32(&id);
  }
  for (std::uint32_t& off : offsets) {
    block.ReadU32(&off);
  }
  const ByteSpan items = block.rest();
  w->items.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = start + tables + offsets[i];
    if (offsets[i] > items.size()) {
      return Fail(TemplateError::kBadLength, start + 4 * (count + i));
    }
    ByteReader r(items.subspan(offsets[i]), at);
    std::size_t length = 0;
    if (ReadFieldLength(r, TemplateError::kBadLength, &length) != TemplateError::kNone) {
      return Fail(TemplateError::kBadLength, at);
    }
    ByteReader item = r.Sub(length);
    UnitRecord& u = w->items[i];
    if (!ReadItem(item, w->item_ids[i], &u)) {
      return Fail(TemplateError::kBadItem, item.ok() ? item.offset() : at);
    }
    u.item_offset = offsets[i];
    u.item_length = static_cast<std::uint32_t>(length);
  }
  TemplateLoad ok;
  ok.value.emplace();
  return ok;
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
  w.WriteBytes(u.property_data);
}

}  // namespace

const WindowRecord* WindowTemplate::FindWindow(WindowId id) const {
  for (const WindowRecord& w : windows) {
    if (w.id == id) {
      return &w;
    }
  }
  return nullptr;
}

const UnitRecord* WindowTemplate::FindItem(WindowId window, std::uint32_t item) const {
  const WindowRecord* w = FindWindow(window);
  if (w == nullptr || w->items.empty()) {
    return nullptr;
  }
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
      return b.routine_ref < 0 ? -1 : b.routine_ref;
    }
  }
  return -1;
}

TemplateLoad LoadWindowTemplate(ByteSpan segment) {
  ByteReader r(segment);
  std::size_t key_bytes = 0;
  if (const TemplateError e = ReadFieldLength(r, TemplateError::kTruncated, &key_bytes);
      e != TemplateError::kNone) {
    return Fail(e, 0);
  }
  if (key_bytes % 8 != 0) {
    return Fail(TemplateError::kBadLength, 0);
  }
  const std::size_t count = key_bytes / 8;
  WindowTemplate t;
  t.windows.resize(count);
  for (WindowRecord& w : t.windows) {
    r.ReadU32(&w.id);
  }
  for (WindowRecord& w : t.windows) {
    r.ReadU32(&w.slot);
  }
  for (WindowRecord& w : t.windows) {
    const std::size_t at = r.offset();
    ByteSpan text1, text2;
    std::int32_t item_count = 0;
    if (!r.ReadU32(&w.word_a) || !r.ReadU32(&w.word_b)) {
      return Fail(TemplateError::kTruncated, at);
    }
    for (ByteSpan* text : {&text1, &text2}) {
      const std::size_t text_at = r.offset();
      std::size_t n = 0;
      if (const TemplateError e = ReadFieldLength(r, TemplateError::kTruncated, &n);
          e != TemplateError::kNone) {
        return Fail(e, text_at);
      }
      r.ReadBytes(n, text);
    }
    w.text1 = ToString(text1);
    w.text2 = ToString(text2);
    const std::size_t count_at = r.offset();
    if (!r.ReadI32(&item_count)) {
      return Fail(TemplateError::kTruncated, count_at);
    }
    if (item_count < 0) {
      return Fail(TemplateError::kBadLength, count_at);
    }
    w.item_count = static_cast<std::uint32_t>(item_count);
    const std::size_t block_at = r.offset();
    std::size_t block_bytes = 0;
    if (const TemplateError e = ReadFieldLength(r, TemplateError::kTruncated, &block_bytes);
        e != TemplateError::kNone) {
      return Fail(e, block_at);
    }
    TemplateLoad items = ReadItemBlock(r.Sub(block_bytes), w.item_count, &w);
    if (!items) {
      return items;
    }
  }
  if (!r.at_end()) {
    return Fail(TemplateError::kBadLength, r.offset());
  }
  TemplateLoad load;
  load.value = std::move(t);
  return load;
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
    w.WriteI32(static_cast<std::int32_t>(win.items.size()));
    ByteWriter items;
    std::vector<std::uint32_t> offsets;
    for (const UnitRecord& u : win.items) {
      offsets.push_back(static_cast<std::uint32_t>(items.size()));
      ByteWriter one;
      WriteItem(one, u);
      items.WriteCounted(one.bytes());
    }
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
