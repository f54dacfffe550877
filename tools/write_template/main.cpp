// write_template: turns the setup window's description and its pictures into the stored
// window template segment. Texts are converted from UTF-8 to code page 936; every property
// is checked against its type's table before it is written; the written segment is read
// back; with --table each item's place and size is printed; with --geometry each unit's
// rectangle in window coordinates is written to that file (see window_geometry.h).
//
//   write_template <pictures folder> <output file> [--table] [--geometry <file>]
#include <iconv.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "installer/resources/window/setup_window_description.h"
#include "platform/font_record.h"
#include "platform/picture_hash.h"
#include "platform/property_block.h"
#include "platform/skin_record.h"
#include "platform/window_template.h"
#include "tools/write_template/window_geometry.h"

namespace {

using namespace kv;
using namespace kv::window_desc;

[[noreturn]] void Die(const std::string& why) {
  std::fprintf(stderr, "write_template: %s\n", why.c_str());
  std::exit(1);
}

std::string ToCp936(const std::string& utf8) {
  iconv_t cd = iconv_open("CP936", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    Die("no UTF-8 to CP936 conversion");
  }
  std::string in = utf8;
  std::string out(in.size() * 2 + 4, '\0');
  char* ip = in.data();
  char* op = out.data();
  std::size_t il = in.size(), ol = out.size();
  if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) {
    Die("text not in code page 936: " + utf8);
  }
  iconv_close(cd);
  out.resize(out.size() - ol);
  return out;
}

class Writer {
 public:
  explicit Writer(std::string pictures) : pictures_(std::move(pictures)) {}

  WindowTemplate Build(const WindowDesc& desc) {
    WindowTemplate t;
    WindowRecord w;
    w.id = desc.id;
    w.slot = desc.slot;
    w.word_a = desc.word_a;
    w.word_b = desc.word_b;
    for (const UnitDesc& u : desc.items) {
      w.item_ids.push_back(u.id);
      w.items.push_back(BuildUnit(u));
    }
    w.item_count = static_cast<std::uint32_t>(w.items.size());
    t.windows.push_back(std::move(w));
    return t;
  }

 private:
  ByteSpan Keep(std::vector<std::uint8_t> bytes) {
    store_.push_back(std::move(bytes));
    return store_.back();
  }
  ByteSpan KeepText(const std::string& utf8) {
    const std::string cp = ToCp936(utf8);
    return Keep(std::vector<std::uint8_t>(cp.begin(), cp.end()));
  }
  ByteSpan Picture(const std::string& file) {
    auto it = pictures_read_.find(file);
    if (it != pictures_read_.end()) {
      return it->second;
    }
    std::ifstream in(pictures_ + "/" + file, std::ios::binary);
    if (!in) {
      Die("cannot read picture " + file);
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    ByteSpan kept = Keep(std::move(bytes));
    pictures_read_[file] = kept;
    return kept;
  }

  SkinRecord BuildSkin(const SkinDesc& d) {
    SkinRecord s;
    s.type_name = KeepText(d.type_name);
    s.skin_name = KeepText(d.skin_name);
    s.author = KeepText(d.author);
    s.text4 = KeepText(d.text4);
    s.identifier = KeepText(d.identifier);
    s.extra = Keep(d.extra);
    for (const LookDesc& l : d.looks) {
      SkinEntry e;
      e.form = l.form;
      e.descriptor.values = l.values;
      if (l.form == LookForm::kPicture) {
        e.picture = Picture(l.picture);
        e.picture_hash = PictureHash(e.picture);
      } else if (l.form == LookForm::kPictureHash) {
        if (l.names_look < 1 || l.names_look > static_cast<int>(s.entries.size()) ||
            s.entries[l.names_look - 1].form != LookForm::kPicture) {
          Die("a look names a look without a picture in skin " + d.skin_name);
        }
        e.picture_hash = s.entries[l.names_look - 1].picture_hash;
      }
      s.entries.push_back(e);
    }
    return s;
  }

  ByteSpan Custom(const PropDesc& p) {
    switch (p.custom) {
      case CustomKind::kEmpty: return {};
      case CustomKind::kInteger: {
        ByteWriter w;
        w.WriteI32(p.integer);
        return Keep(w.Take());
      }
      case CustomKind::kPicture: return Picture(p.picture);
      case CustomKind::kFont: {
        const bool escaped = p.font.face.rfind(kEscapedFacePrefix, 0) == 0;
        return Keep(EncodeFontRecord(
            MakeFontRecord(escaped ? p.font.face : ToCp936(p.font.face), p.font.values)));
      }
      case CustomKind::kSkin:
        if (p.skins.size() != 1) {
          Die("a skin property holds one skin");
        }
        return Keep(EncodeSkinRecord(BuildSkin(p.skins[0])));
      case CustomKind::kCaptionSkins: {
        if (p.skins.size() != 3) {
          Die("caption-button skins are three");
        }
        CaptionButtonSkins c;
        for (int i = 0; i < 3; ++i) {
          c.records[i] = BuildSkin(p.skins[i]);
        }
        return Keep(EncodeCaptionButtonSkins(c));
      }
    }
    return {};
  }

  UnitRecord BuildUnit(const UnitDesc& d) {
    UnitRecord u;
    u.id = d.id;
    u.type_word = d.type_word;
    u.name = ToCp936(d.name);
    u.left = d.left;
    u.top = d.top;
    u.width = d.width;
    u.height = d.height;
    u.parent = d.parent;
    u.children = d.children;
    u.cursor = {0, 0, 0, 0};  // cursor code 0: the default cursor
    u.flags = d.flags;
    u.tab_order = d.tab_order;
    u.bindings = d.bindings;
    if (!d.has_property_block) {
      if (!d.props.empty()) {
        Die(d.role + ": properties on an item without a property block");
      }
      return u;
    }
    const std::string_view table = PropertyTable(UnitTypeFromWord(d.type_word));
    if (table.size() != d.props.size()) {
      Die(d.role + ": " + std::to_string(d.props.size()) + " properties, the type has " +
          std::to_string(table.size()));
    }
    PropertyBlock block;
    block.has_header = true;
    block.marker = kMarkerWord;
    for (std::size_t i = 0; i < table.size(); ++i) {
      const PropDesc& p = d.props[i];
      if (p.number != kFirstOwnProperty + static_cast<int>(i) ||
          p.kind != PropKindFromLetter(table[i])) {
        Die(d.role + ": property " + std::to_string(p.number) + " out of order or of a wrong kind");
      }
      PropertyValue v;
      v.number = p.number;
      v.kind = p.kind;
      v.integer = p.integer;
      if (p.kind == PropKind::kText) {
        v.bytes = KeepText(p.text);
      } else if (p.kind == PropKind::kCustom) {
        v.bytes = Custom(p);
      }
      block.values.push_back(v);
    }
    u.property_data = Keep(EncodePropertyBlock(block));
    return u;
  }

  std::string pictures_;
  std::deque<std::vector<std::uint8_t>> store_;
  std::map<std::string, ByteSpan> pictures_read_;
};

}  // namespace

int main(int argc, char** argv) {
  bool table = false;
  const char* geometry = nullptr;
  bool usage = argc < 3;
  for (int i = 3; i < argc && !usage; ++i) {
    const std::string arg = argv[i];
    if (arg == "--table") {
      table = true;
    } else if (arg == "--geometry" && i + 1 < argc) {
      geometry = argv[++i];
    } else {
      usage = true;
    }
  }
  if (usage) {
    std::fprintf(stderr,
                 "usage: write_template <pictures folder> <output file> [--table] "
                 "[--geometry <file>]\n");
    return 2;
  }
  Writer writer(argv[1]);
  const WindowTemplate t = writer.Build(SetupWindowDescription());
  const std::vector<std::uint8_t> segment = WriteWindowTemplate(t);

  const Decoded<WindowTemplate> back = LoadWindowTemplate(segment);
  if (!back) {
    Die("the written segment does not read back");
  }
  for (const UnitRecord& u : back->windows[0].items) {
    if (!table) {
      break;
    }
    std::printf("%08X offset %6u length %5u S %2u property data %5zu\n", u.id, u.item_offset,
                u.item_length, u.name_end, u.property_data.size());
  }
  if (table) {
    std::printf("segment %zu bytes\n", segment.size());
  }

  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(segment.data()),
            static_cast<std::streamsize>(segment.size()));
  if (!out) {
    Die(std::string("cannot write ") + argv[2]);
  }
  if (geometry != nullptr) {
    const std::string text = WindowGeometryText(SetupWindowDescription());
    std::ofstream g(geometry, std::ios::binary | std::ios::trunc);
    g << text;
    if (!g) {
      Die(std::string("cannot write ") + geometry);
    }
  }
  return 0;
}
