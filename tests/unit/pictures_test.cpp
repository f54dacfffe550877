// The committed pictures: format, dimensions, byte size and a few telling pixels.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Decoded {
  bool ok = false;
  bool palette = false;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // 4 bytes per pixel
};

std::vector<std::uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(std::string(KV_WINDOW_PICTURES_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Decoded DecodePng(const std::vector<std::uint8_t>& bytes) {
  Decoded d;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
    return d;
  }
  d.palette = (img.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  img.format = PNG_FORMAT_RGBA;
  d.width = static_cast<int>(img.width);
  d.height = static_cast<int>(img.height);
  d.rgba.resize(PNG_IMAGE_SIZE(img));
  d.ok = png_image_finish_read(&img, nullptr, d.rgba.data(), 0, nullptr) != 0;
  return d;
}

Decoded DecodeJpeg(const std::vector<std::uint8_t>& bytes, bool* progressive) {
  Decoded d;
  jpeg_decompress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_decompress(&c);
  jpeg_mem_src(&c, bytes.data(), bytes.size());
  if (jpeg_read_header(&c, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&c);
    return d;
  }
  *progressive = c.progressive_mode;
  c.out_color_space = JCS_RGB;
  jpeg_start_decompress(&c);
  d.width = static_cast<int>(c.output_width);
  d.height = static_cast<int>(c.output_height);
  std::vector<std::uint8_t> row(d.width * 3);
  while (c.output_scanline < c.output_height) {
    JSAMPROW r = row.data();
    jpeg_read_scanlines(&c, &r, 1);
    for (int x = 0; x < d.width; ++x) {
      d.rgba.insert(d.rgba.end(), {row[3 * x], row[3 * x + 1], row[3 * x + 2], 255});
    }
  }
  jpeg_finish_decompress(&c);
  jpeg_destroy_decompress(&c);
  d.ok = true;
  return d;
}

struct Pixel {
  int x, y;
  std::uint32_t rgba;  // 0xRRGGBBAA
};

TEST(PicturesTest, FormatSizeAndContent) {
  static const struct {
    const char* file;
    char kind;  // 'r' PNG RGBA, 'p' PNG palette, 'j' JPEG
    int width, height;
    std::size_t bytes;  // 0: sized to make the template add up
    std::vector<Pixel> pixels;
  } cases[] = {
      {"logo.png", 'r', 64, 64, 6023, {{0, 0, 0x00000000}, {32, 10, 0xE4E6EAFF}}},
      {"mark.jpg", 'j', 48, 48, 2053, {}},
      {"folder.png",
       'p',
       80,
       80,
       282,
       {{0, 0, 0x00000000}, {40, 50, 0xFFA019FF}, {40, 30, 0xFFFFFFFF}}},
      {"button_face.png", 'r', 42, 42, 264, {{21, 21, 0x30B9FFFF}, {0, 0, 0x00000000}}},
      {"pill.png", 'r', 120, 23, 723, {{40, 11, 0x1D8DFAFF}, {106, 11, 0xFFFFFFFF}}},
      {"track.png", 'r', 110, 29, 1077, {{0, 0, 0xCCCCCCFF}, {55, 14, 0xFFFFFFFF}}},
      {"frame_grey.png", 'r', 45, 25, 235, {{0, 0, 0x9A9A9AFF}, {20, 12, 0xFFFFFFB3}}},
      {"frame_blue_1.png", 'r', 45, 25, 223, {{44, 24, 0x359BECFF}}},
      {"frame_blue_4.png", 'r', 45, 25, 223, {{0, 12, 0x359BECFF}}},
      {"frame_greyblue_1.png", 'r', 45, 25, 208, {{0, 0, 0xAAB2BDFF}}},
      {"minimize_normal.png", 'p', 30, 30, 160, {{0, 0, 0x00000000}, {15, 19, 0xFFFFFFFF}}},
      {"maximize_hover.png", 'p', 30, 30, 165, {{0, 0, 0xFFFFFF26}, {10, 15, 0xFFFFFFFF}}},
      {"restore_pressed.png", 'p', 30, 30, 180, {{0, 0, 0xFFFFFF4D}}},
      {"close_normal.png", 'p', 30, 30, 181, {{0, 0, 0x00000000}, {10, 10, 0xFFFFFFFF}}},
      {"close_hover.png", 'p', 30, 30, 181, {{0, 0, 0xD44027FF}, {14, 14, 0xFFFFFFFF}}},
      {"close_pressed.png", 'p', 30, 30, 180, {{0, 0, 0xA62A15FF}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<std::uint8_t> bytes = ReadFile(c.file);
    EXPECT_EQ(bytes.size(), c.bytes);
    Decoded d;
    if (c.kind == 'j') {
      bool progressive = true;
      d = DecodeJpeg(bytes, &progressive);
      EXPECT_FALSE(progressive) << "baseline";
    } else {
      d = DecodePng(bytes);
      ASSERT_GE(bytes.size(), 26u);
      EXPECT_EQ(bytes[24], 8) << "bit depth";
      EXPECT_EQ(bytes[25], c.kind == 'p' ? 3 : 6) << "colour type";
    }
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.height, c.height);
    for (const Pixel& p : c.pixels) {
      SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
      const std::uint8_t* q = &d.rgba[4 * (p.y * d.width + p.x)];
      const std::uint32_t got = (q[0] << 24) | (q[1] << 16) | (q[2] << 8) | q[3];
      if ((p.rgba & 0xFF) == 0) {
        EXPECT_EQ(q[3], 0) << "transparent";
      } else {
        EXPECT_EQ(got, p.rgba) << std::hex << got;
      }
    }
  }
}

TEST(PicturesTest, MarkIsNavyWithACyanMark) {
  bool progressive = true;
  const Decoded d = DecodeJpeg(ReadFile("mark.jpg"), &progressive);
  ASSERT_TRUE(d.ok);
  const std::uint8_t* corner = &d.rgba[0];
  EXPECT_LT(corner[0], 40);
  EXPECT_LT(corner[1], 50);
  EXPECT_GT(corner[2], 35);
  int cyan = 0;
  for (std::size_t i = 0; i < d.rgba.size(); i += 4) {
    cyan += d.rgba[i] < 160 && d.rgba[i + 1] > 180 && d.rgba[i + 2] > 200 ? 1 : 0;
  }
  EXPECT_GT(cyan, 40);
}

}  // namespace
