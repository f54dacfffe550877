// make_icon: draws the program icon (a light-brown cardboard box with its top flaps open,
// a cyan glow along its upper edge and a blue arrow pointing down in front of its lower
// right, on a transparent background) and writes it as an .ico with 48, 32 and 16 pixel
// images, each a 32-bit uncompressed DIB with its 1-bit mask.
//   make_icon <out.ico>
// The committed installer/resources/setup.ico was made with it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

struct Pt {
  double x, y;
};
struct Rgba {
  double r, g, b, a;  // straight alpha, 0..1
};

Rgba Hex(std::uint32_t rgb, double a = 1.0) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

bool Inside(const std::vector<Pt>& poly, Pt p) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Pt a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      in = !in;
    }
  }
  return in;
}

double SegmentDistance(Pt p, Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  t = std::clamp(t, 0.0, 1.0);
  const double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

double PolylineDistance(const std::vector<Pt>& line, Pt p) {
  double d = 1e9;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    d = std::min(d, SegmentDistance(p, line[i], line[i + 1]));
  }
  return d;
}

void Over(Rgba& dst, const Rgba& src) {
  const double a = src.a + dst.a * (1 - src.a);
  if (a <= 0) {
    dst = {0, 0, 0, 0};
    return;
  }
  dst.r = (src.r * src.a + dst.r * dst.a * (1 - src.a)) / a;
  dst.g = (src.g * src.a + dst.g * dst.a * (1 - src.a)) / a;
  dst.b = (src.b * src.a + dst.b * dst.a * (1 - src.a)) / a;
  dst.a = a;
}

// The picture, in a unit square (y down). `line` is the edge width in picture units,
// wider at small sizes so the edges stay visible.
Rgba Sample(Pt p, double line) {
  // Box: front face, right face, the dark inside of the opening, three open flaps.
  const std::vector<Pt> front = {{0.08, 0.44}, {0.56, 0.52}, {0.56, 0.93}, {0.08, 0.84}};
  const std::vector<Pt> side = {{0.56, 0.52}, {0.86, 0.41}, {0.86, 0.80}, {0.56, 0.93}};
  const std::vector<Pt> inside = {{0.08, 0.44}, {0.56, 0.52}, {0.86, 0.41}, {0.40, 0.34}};
  const std::vector<Pt> back_flap = {{0.40, 0.34}, {0.86, 0.41}, {0.82, 0.12}, {0.38, 0.06}};
  const std::vector<Pt> left_flap = {{0.08, 0.44}, {0.40, 0.34}, {0.20, 0.15}, {0.00, 0.26}};
  const std::vector<Pt> right_flap = {{0.56, 0.52}, {0.86, 0.41}, {1.00, 0.30}, {0.74, 0.40}};
  const std::vector<Pt> rim = {
      {0.08, 0.44}, {0.56, 0.52}, {0.86, 0.41}, {0.40, 0.34}, {0.08, 0.44}};
  const std::vector<Pt> edges = {
      {0.08, 0.44}, {0.08, 0.84}, {0.56, 0.93}, {0.86, 0.80}, {0.86, 0.41}};
  const std::vector<Pt> middle = {{0.56, 0.52}, {0.56, 0.93}};
  // Arrow pointing down, in front of the box's lower right.
  const std::vector<Pt> arrow = {{0.66, 0.50}, {0.84, 0.50}, {0.84, 0.70}, {0.96, 0.70},
                                 {0.75, 0.98}, {0.54, 0.70}, {0.66, 0.70}};

  Rgba c{0, 0, 0, 0};
  const Rgba edge = Hex(0x6B4518);
  auto fill = [&](const std::vector<Pt>& poly, Rgba colour) {
    if (Inside(poly, p)) {
      Over(c, colour);
    }
  };
  fill(back_flap, Hex(0xE8C08A));
  fill(left_flap, Hex(0xD29E62));
  fill(inside, Hex(0x7A5226));
  fill(front, Hex(0xDDAE72));
  fill(side, Hex(0xBC8A4E));
  fill(right_flap, Hex(0xE2B47C));
  // Flap outlines.
  for (const auto* flap : {&back_flap, &left_flap, &right_flap}) {
    std::vector<Pt> loop = *flap;
    loop.push_back(loop.front());
    if (PolylineDistance(loop, p) < line * 0.5 && Inside(*flap, p)) {
      Over(c, edge);
    }
  }
  if ((PolylineDistance(edges, p) < line * 0.5 || PolylineDistance(middle, p) < line * 0.5) &&
      (Inside(front, p) || Inside(side, p))) {
    Over(c, edge);
  }
  // Cyan glow along the box's upper edge: a bright core and a soft halo.
  const double d = PolylineDistance(rim, p);
  const double halo = std::exp(-(d * d) / (2 * 0.045 * 0.045));
  Over(c, Hex(0x33E6FF, 0.85 * halo));
  if (d < line * 0.55) {
    Over(c, Hex(0xC8FAFF));
  }
  // Arrow: dark blue outline, blue body.
  if (Inside(arrow, p)) {
    Over(c, PolylineDistance(
                {arrow[0], arrow[1], arrow[2], arrow[3], arrow[4], arrow[5], arrow[6], arrow[0]},
                p) < line * 0.6
                ? Hex(0x0B3C8C)
                : Hex(0x1F78E6));
  }
  return c;
}

// One icon image: BITMAPINFOHEADER (height doubled), BGRA rows bottom-up, then the AND
// mask (1 = transparent), rows padded to 32 bits.
std::vector<std::uint8_t> DrawImage(int size) {
  const int ss = 8;  // samples per pixel edge
  const double line = std::max(0.045, 1.2 / size);
  std::vector<std::uint8_t> bgra(size * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < ss; ++sy) {
        for (int sx = 0; sx < ss; ++sx) {
          const Rgba s = Sample({(x + (sx + 0.5) / ss) / size, (y + (sy + 0.5) / ss) / size}, line);
          r += s.r * s.a;
          g += s.g * s.a;
          b += s.b * s.a;
          a += s.a;
        }
      }
      const double n = ss * ss;
      std::uint8_t* px = &bgra[((size - 1 - y) * size + x) * 4];
      const double alpha = a / n;
      const auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
      };
      px[0] = alpha > 0 ? byte(b / a) : 0;
      px[1] = alpha > 0 ? byte(g / a) : 0;
      px[2] = alpha > 0 ? byte(r / a) : 0;
      px[3] = byte(alpha);
    }
  }
  const int mask_stride = ((size + 31) / 32) * 4;
  std::vector<std::uint8_t> mask(mask_stride * size, 0);
  for (int row = 0; row < size; ++row) {  // bottom-up, like the colour rows
    for (int x = 0; x < size; ++x) {
      if (bgra[(row * size + x) * 4 + 3] == 0) {
        mask[row * mask_stride + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
  }

  std::vector<std::uint8_t> out;
  auto put = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
  };
  put(40, 4);                                                     // biSize
  put(size, 4);                                                   // biWidth
  put(size * 2, 4);                                               // biHeight: colour and mask
  put(1, 2);                                                      // biPlanes
  put(32, 2);                                                     // biBitCount
  put(0, 4);                                                      // biCompression: BI_RGB
  put(static_cast<std::uint32_t>(bgra.size() + mask.size()), 4);  // biSizeImage
  put(0, 4);
  put(0, 4);
  put(0, 4);
  put(0, 4);
  out.insert(out.end(), bgra.begin(), bgra.end());
  out.insert(out.end(), mask.begin(), mask.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon <out.ico>\n");
    return 2;
  }
  const int sizes[] = {48, 32, 16};
  std::vector<std::vector<std::uint8_t>> images;
  for (int s : sizes) {
    images.push_back(DrawImage(s));
  }
  std::vector<std::uint8_t> ico;
  auto put = [&ico](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      ico.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
  };
  put(0, 2);  // reserved
  put(1, 2);  // type: icon
  put(3, 2);  // count
  std::uint32_t offset = 6 + 16 * 3;
  for (std::size_t i = 0; i < images.size(); ++i) {
    put(sizes[i], 1);
    put(sizes[i], 1);
    put(0, 1);  // no palette
    put(0, 1);
    put(1, 2);  // planes
    put(32, 2);
    put(static_cast<std::uint32_t>(images[i].size()), 4);
    put(offset, 4);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const auto& img : images) {
    ico.insert(ico.end(), img.begin(), img.end());
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
  return out ? 0 : 1;
}
