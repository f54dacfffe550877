// make_pictures: draws the setup window's pictures and writes them at their exact byte
// sizes. Shapes are drawn with 4x4 supersampling; each file is written once to learn its
// natural size and again with a padding tEXt chunk (PNG) or COM segment (JPEG) that
// brings it to the wanted size.
//
//   make_pictures <output folder>
#include <png.h>
#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};

struct Image {
  int w = 0, h = 0;
  std::vector<Rgba> px;
  Image(int width, int height, Rgba fill) : w(width), h(height), px(width * height, fill) {}
  Rgba& at(int x, int y) { return px[y * w + x]; }
};

// Coverage of a shape given as "inside(x, y)" in pixel units, 4x4 samples per pixel.
using Shape = std::function<bool(double, double)>;

double Coverage(const Shape& inside, int x, int y) {
  int n = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      n += inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0) ? 1 : 0;
    }
  }
  return n / 16.0;
}

// Source-over blend of `c` with coverage `k` onto the image.
void Paint(Image& img, const Shape& inside, Rgba c, bool antialias = true) {
  for (int y = 0; y < img.h; ++y) {
    for (int x = 0; x < img.w; ++x) {
      double k = antialias ? Coverage(inside, x, y) : (inside(x + 0.5, y + 0.5) ? 1.0 : 0.0);
      if (k <= 0) {
        continue;
      }
      const double sa = k * c.a / 255.0;
      Rgba& d = img.at(x, y);
      const double da = d.a / 255.0;
      const double oa = sa + da * (1 - sa);
      auto mix = [&](std::uint8_t s, std::uint8_t dd) {
        return static_cast<std::uint8_t>(
            std::lround(oa > 0 ? (s * sa + dd * da * (1 - sa)) / oa : 0));
      };
      d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b),
           static_cast<std::uint8_t>(std::lround(oa * 255))};
    }
  }
}

Shape RoundedRect(double x0, double y0, double x1, double y1, double r) {
  return [=](double x, double y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) {
      return false;
    }
    const double cx = std::clamp(x, x0 + r, x1 - r);
    const double cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
}

Shape Segment(double ax, double ay, double bx, double by, double half_width) {
  return [=](double x, double y) {
    const double vx = bx - ax, vy = by - ay;
    double t = ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy);
    t = std::clamp(t, 0.0, 1.0);
    const double dx = x - (ax + t * vx), dy = y - (ay + t * vy);
    return dx * dx + dy * dy <= half_width * half_width;
  };
}

Shape Ring(double cx, double cy, double r_outer, double r_inner) {
  return [=](double x, double y) {
    const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d2 <= r_outer * r_outer && d2 >= r_inner * r_inner;
  };
}

Shape Rect(double x0, double y0, double x1, double y1) {
  return [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

// "Vo" in a box from (x, y) of height h.
void DrawVo(Image& img, double x, double y, double h, double stroke, Rgba c) {
  const double hw = stroke / 2;
  const double vw = h * 0.62;
  Paint(img, Segment(x + hw, y + hw, x + vw / 2, y + h - hw, hw), c);
  Paint(img, Segment(x + vw - hw, y + hw, x + vw / 2, y + h - hw, hw), c);
  const double r = h * 0.30;
  Paint(img, Ring(x + vw + r + stroke * 0.4, y + h - r - 0.2, r, r - stroke), c);
}

// ---- writing ---------------------------------------------------------------------------

struct PngOut {
  std::vector<std::uint8_t> bytes;
};

void PngWrite(png_structp p, png_bytep data, png_size_t n) {
  auto* out = static_cast<PngOut*>(png_get_io_ptr(p));
  out->bytes.insert(out->bytes.end(), data, data + n);
}
void PngFlush(png_structp) {}

// Palette images: `index` per pixel, `palette` with alpha (written as PLTE and tRNS).
struct Indexed {
  int w, h;
  std::vector<std::uint8_t> index;
  std::vector<Rgba> palette;
};

std::vector<std::uint8_t> EncodePng(const Image* rgba,
                                    const Indexed* pal,
                                    const std::string& note,
                                    bool with_note) {
  PngOut out;
  png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(p);
  if (setjmp(png_jmpbuf(p))) {
    std::fprintf(stderr, "libpng failed\n");
    std::exit(1);
  }
  png_set_write_fn(p, &out, PngWrite, PngFlush);
  png_set_compression_level(p, Z_BEST_COMPRESSION);
  const int w = rgba ? rgba->w : pal->w;
  const int h = rgba ? rgba->h : pal->h;
  std::vector<png_color> plte;
  std::vector<png_byte> trns;
  if (rgba) {
    png_set_IHDR(p, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  } else {
    png_set_IHDR(p, info, w, h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    for (const Rgba& c : pal->palette) {
      plte.push_back({c.r, c.g, c.b});
      trns.push_back(c.a);
    }
    png_set_PLTE(p, info, plte.data(), static_cast<int>(plte.size()));
    png_set_tRNS(p, info, trns.data(), static_cast<int>(trns.size()), nullptr);
  }
  png_text text{};
  std::string key = "Comment";
  if (with_note) {
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = key.data();
    text.text = const_cast<char*>(note.c_str());
    text.text_length = note.size();
    png_set_text(p, info, &text, 1);
  }
  png_write_info(p, info);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 4);
  for (int y = 0; y < h; ++y) {
    if (rgba) {
      for (int x = 0; x < w; ++x) {
        const Rgba& c = rgba->px[y * w + x];
        row[4 * x] = c.r;
        row[4 * x + 1] = c.g;
        row[4 * x + 2] = c.b;
        row[4 * x + 3] = c.a;
      }
    } else {
      std::copy(pal->index.begin() + y * w, pal->index.begin() + (y + 1) * w, row.begin());
    }
    png_write_row(p, row.data());
  }
  png_write_end(p, info);
  png_destroy_write_struct(&p, &info);
  return out.bytes;
}

std::string Filler(const std::string& what, std::size_t n) {
  const std::string base = "Kelvora setup picture: " + what + ". ";
  std::string s;
  while (s.size() < n) {
    s += base;
  }
  s.resize(n);
  return s;
}

bool g_failed = false;

void Save(const std::string& dir, const std::string& name, const std::vector<std::uint8_t>& b) {
  const std::string path = dir + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || std::fwrite(b.data(), 1, b.size(), f) != b.size()) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
  std::fclose(f);
  std::printf("%-22s %6zu bytes\n", name.c_str(), b.size());
}

// A tEXt chunk "Comment" with n text bytes adds 12 + 8 + n bytes.
void SavePng(const std::string& dir,
             const std::string& name,
             const Image* rgba,
             const Indexed* pal,
             std::size_t target,
             const std::string& what) {
  const std::size_t natural = EncodePng(rgba, pal, "", false).size();
  if (natural + 20 > target) {
    std::fprintf(stderr, "%s: natural size %zu leaves no room for %zu\n", name.c_str(), natural,
                 target);
    g_failed = true;
    return;
  }
  auto bytes = EncodePng(rgba, pal, Filler(what, target - natural - 20), true);
  if (bytes.size() != target) {
    std::fprintf(stderr, "%s: %zu bytes, wanted %zu\n", name.c_str(), bytes.size(), target);
    g_failed = true;
  }
  Save(dir, name, bytes);
}

std::vector<std::uint8_t> EncodeJpeg(const Image& img, int quality, const std::string* note) {
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = img.w;
  c.image_height = img.h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  jpeg_start_compress(&c, TRUE);
  if (note) {
    jpeg_write_marker(&c, JPEG_COM, reinterpret_cast<const JOCTET*>(note->data()),
                      static_cast<unsigned>(note->size()));
  }
  std::vector<JSAMPLE> row(img.w * 3);
  while (c.next_scanline < c.image_height) {
    for (int x = 0; x < img.w; ++x) {
      const Rgba& p = img.px[c.next_scanline * img.w + x];
      row[3 * x] = p.r;
      row[3 * x + 1] = p.g;
      row[3 * x + 2] = p.b;
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<std::uint8_t> out(mem, mem + size);
  jpeg_destroy_compress(&c);
  std::free(mem);
  return out;
}

// The best quality whose file leaves room for a COM segment (4 bytes and the text).
void SaveJpeg(const std::string& dir,
              const std::string& name,
              const Image& img,
              std::size_t target,
              const std::string& what) {
  for (int q = 95; q >= 30; --q) {
    const std::size_t natural = EncodeJpeg(img, q, nullptr).size();
    if (natural + 4 <= target) {
      const std::string note = Filler(what, target - natural - 4);
      auto bytes = EncodeJpeg(img, q, &note);
      if (bytes.size() != target) {
        std::fprintf(stderr, "%s: %zu bytes, wanted %zu\n", name.c_str(), bytes.size(), target);
        g_failed = true;
      }
      Save(dir, name, bytes);
      return;
    }
  }
  std::fprintf(stderr, "%s: too large at any quality\n", name.c_str());
  g_failed = true;
}

constexpr Rgba kClear{255, 255, 255, 0};

// ---- the pictures ----------------------------------------------------------------------

Image Logo() {
  Image img(64, 64, kClear);
  Paint(img, RoundedRect(2, 2, 62, 62, 13), {232, 234, 237, 255});
  Paint(img, RoundedRect(2, 2, 62, 62, 13), {255, 255, 255, 90});  // faint sheen
  Paint(img, RoundedRect(4, 4, 60, 60, 11), {228, 230, 234, 255});
  DrawVo(img, 12, 20, 24, 5.5, {38, 110, 214, 255});
  return img;
}

Image Mark() {
  Image img(48, 48, {11, 24, 56, 255});
  // The glow: wide translucent strokes under the sharp ones.
  for (int i = 3; i >= 1; --i) {
    DrawVo(img, 8 - i * 0.3, 14, 20, 3.0 + i * 2.2, {0, 200, 255, static_cast<std::uint8_t>(40)});
  }
  DrawVo(img, 8, 14, 20, 3.0, {120, 240, 255, 255});
  return img;
}

Indexed ToIndexed(const Image& img, const std::vector<Rgba>& palette) {
  Indexed out{img.w, img.h, std::vector<std::uint8_t>(img.px.size()), palette};
  for (std::size_t i = 0; i < img.px.size(); ++i) {
    int best = 0;
    long best_d = -1;
    for (std::size_t k = 0; k < palette.size(); ++k) {
      const Rgba& p = palette[k];
      const Rgba& c = img.px[i];
      const long d = std::labs(p.r - c.r) + std::labs(p.g - c.g) + std::labs(p.b - c.b) +
                     4 * std::labs(p.a - c.a);
      if (best_d < 0 || d < best_d) {
        best_d = d;
        best = static_cast<int>(k);
      }
    }
    out.index[i] = static_cast<std::uint8_t>(best);
  }
  return out;
}

Indexed Folder() {
  const Rgba orange{0xFF, 0xA0, 0x19, 255};
  const Rgba white{255, 255, 255, 255};
  Image img(80, 80, kClear);
  Paint(img, Rect(8, 14, 34, 22), orange, false);  // the tab
  Paint(img, Rect(8, 20, 72, 68), orange, false);  // the body
  Paint(img, Rect(14, 28, 66, 34), white, false);  // the white bar
  return ToIndexed(img, {kClear, orange, white});
}

Image ButtonFace() {
  Image img(42, 42, kClear);
  Paint(img, RoundedRect(0, 0, 42, 42, 6), {0x30, 0xB9, 0xFF, 255});
  return img;
}

Image Pill() {
  Image img(120, 23, kClear);
  Paint(img, RoundedRect(0, 0, 120, 23, 11.5), {0x1D, 0x8D, 0xFA, 255});
  Paint(img, Segment(102, 7, 106.5, 11.5, 1.0), {255, 255, 255, 255});
  Paint(img, Segment(106.5, 11.5, 102, 16, 1.0), {255, 255, 255, 255});
  return img;
}

Image Track() {
  Image img(110, 29, {0xCC, 0xCC, 0xCC, 255});
  Paint(img, Rect(1, 1, 109, 28), {255, 255, 255, 255}, false);
  return img;
}

// A translucent (alpha 179) light fill inside a one-pixel opaque frame.
Image Frame(Rgba border, Rgba fill) {
  Image img(45, 25, border);
  fill.a = 179;
  for (int y = 1; y < 24; ++y) {
    for (int x = 1; x < 44; ++x) {
      img.at(x, y) = fill;
    }
  }
  return img;
}

enum class Glyph { kMinimize, kMaximize, kRestore, kClose };

// White glyph on a ground: palette index 0 the ground, 1 white.
Indexed CaptionGlyph(Glyph g, Rgba ground) {
  Indexed out{30, 30, std::vector<std::uint8_t>(900, 0), {ground, {255, 255, 255, 255}}};
  auto set = [&](int x, int y) { out.index[y * 30 + x] = 1; };
  auto outline = [&](int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x) {
      set(x, y0);
      set(x, y1);
    }
    for (int y = y0; y <= y1; ++y) {
      set(x0, y);
      set(x1, y);
    }
  };
  switch (g) {
    case Glyph::kMinimize:
      for (int x = 10; x < 20; ++x) {
        set(x, 19);
        set(x, 20);
      }
      break;
    case Glyph::kMaximize:
      outline(10, 10, 19, 19);
      for (int x = 10; x <= 19; ++x) {
        set(x, 11);  // a heavier top edge, as on a title bar
      }
      break;
    case Glyph::kRestore:
      outline(9, 12, 17, 20);  // the front window
      for (int x = 12; x <= 20; ++x) {
        set(x, 9);  // the back window, hidden behind the front one
      }
      for (int y = 9; y <= 17; ++y) {
        set(20, y);
      }
      set(12, 10);
      set(12, 11);
      break;
    case Glyph::kClose:
      for (int i = 0; i < 10; ++i) {
        set(10 + i, 10 + i);
        set(19 - i, 10 + i);
        if (i < 9) {
          set(11 + i, 10 + i);
          set(18 - i, 10 + i);
        }
      }
      break;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures <output folder>\n");
    return 2;
  }
  const std::string dir = argv[1];

  const Image logo = Logo();
  SavePng(dir, "logo.png", &logo, nullptr, 6023, "logo");
  SaveJpeg(dir, "mark.jpg", Mark(), 2053, "mark");
  const Indexed folder = Folder();
  SavePng(dir, "folder.png", nullptr, &folder, 282, "folder");
  const Image face = ButtonFace();
  SavePng(dir, "button_face.png", &face, nullptr, 264, "button face");
  const Image pill = Pill();
  SavePng(dir, "pill.png", &pill, nullptr, 723, "pill");
  const Image track = Track();
  SavePng(dir, "track.png", &track, nullptr, 1077, "track");

  const Image grey = Frame({0x9A, 0x9A, 0x9A, 255}, {255, 255, 255, 0});
  SavePng(dir, "frame_grey.png", &grey, nullptr, 235, "grey frame");
  const Rgba blue{0x35, 0x9B, 0xEC, 255};
  const Rgba blue_fills[4] = {
      {255, 255, 255, 0}, {0xEA, 0xF5, 0xFF, 0}, {0xD6, 0xEC, 0xFF, 0}, {0xC2, 0xE2, 0xFF, 0}};
  for (int i = 0; i < 4; ++i) {
    const Image f = Frame(blue, blue_fills[i]);
    SavePng(dir, "frame_blue_" + std::to_string(i + 1) + ".png", &f, nullptr, 223, "blue frame");
  }
  const Rgba grey_blue{0xAA, 0xB2, 0xBD, 255};
  const Rgba grey_blue_fills[3] = {
      {255, 255, 255, 0}, {0xF2, 0xF4, 0xF7, 0}, {0xE6, 0xEA, 0xEF, 0}};
  for (int i = 0; i < 3; ++i) {
    const Image f = Frame(grey_blue, grey_blue_fills[i]);
    SavePng(dir, "frame_greyblue_" + std::to_string(i + 1) + ".png", &f, nullptr, 208,
            "grey-blue frame");
  }

  // Caption glyphs: normal on a transparent ground, hovered on white at alpha 38, pressed on
  // white at alpha 77; the close button's hovered and pressed grounds are solid reds.
  struct GlyphSet {
    const char* name;
    Glyph glyph;
    std::size_t sizes[3];
    Rgba grounds[3];
  };
  const GlyphSet sets[] = {
      {"minimize",
       Glyph::kMinimize,
       {160, 160, 160},
       {kClear, {255, 255, 255, 38}, {255, 255, 255, 77}}},
      {"maximize",
       Glyph::kMaximize,
       {165, 165, 165},
       {kClear, {255, 255, 255, 38}, {255, 255, 255, 77}}},
      {"restore",
       Glyph::kRestore,
       {180, 180, 180},
       {kClear, {255, 255, 255, 38}, {255, 255, 255, 77}}},
      {"close",
       Glyph::kClose,
       {181, 181, 180},
       {kClear, {0xD4, 0x40, 0x27, 255}, {0xA6, 0x2A, 0x15, 255}}},
  };
  const char* states[3] = {"normal", "hover", "pressed"};
  for (const GlyphSet& s : sets) {
    for (int i = 0; i < 3; ++i) {
      const Indexed g = CaptionGlyph(s.glyph, s.grounds[i]);
      SavePng(dir, std::string(s.name) + "_" + states[i] + ".png", nullptr, &g, s.sizes[i],
              std::string(s.name) + " glyph, " + states[i]);
    }
  }
  return g_failed ? 1 : 0;
}
