#include "platform/win32/controls/skin.h"

#include <compare>
#include <map>
#include <memory>

#include "platform/win32/controls/graphics_state.h"
#include "platform/win32/controls/picture_cache.h"

namespace kv {

Gdiplus::Bitmap* Look::picture() const {
  return pictures != nullptr ? pictures->Find(picture_hash) : nullptr;
}

const Look* Skin::At(int k) const {
  if (k < 1 || static_cast<std::size_t>(k) > looks.size()) {
    return nullptr;
  }
  const Look& look = looks[static_cast<std::size_t>(k - 1)];
  return look.drawable() ? &look : nullptr;
}

const Look* Skin::AtOrNormal(int k) const {
  const Look* look = At(k);
  return look != nullptr ? look : At(1);
}

Skin SkinFromRecord(const SkinRecord& record, PictureCache& cache) {
  Skin skin;
  skin.looks.reserve(record.entries.size());
  for (const SkinEntry& entry : record.entries) {
    Look look;
    look.form = entry.form;
    look.descriptor = entry.descriptor;
    switch (entry.form) {
      case LookForm::kPicture:
      case LookForm::kBarePicture:
        look.pictures = &cache;
        look.picture_hash = cache.Keep(entry.picture);
        break;
      case LookForm::kPictureHash:
        if (cache.Knows(entry.picture_hash)) {
          look.pictures = &cache;
          look.picture_hash = entry.picture_hash;
        }
        break;
      case LookForm::kColour:
      case LookForm::kNone: break;
    }
    skin.looks.push_back(look);
  }
  return skin;
}

Skin SkinFromValue(ByteSpan value, PictureCache& cache) {
  if (const Decoded<SkinRecord> load = DecodeSkinRecord(value)) {
    return SkinFromRecord(*load, cache);
  }
  return {};
}

Skin ColourSkin(const std::vector<Gdiplus::ARGB>& fills) {
  Skin skin;
  for (Gdiplus::ARGB fill : fills) {
    Look look;
    if (fill != 0) {
      look.form = LookForm::kColour;
      look.descriptor.values[look::kMode] = look::kModeColour2;
      look.descriptor.values[look::kFillKind] = 1;
      look.descriptor.values[look::kFillColour] = static_cast<std::int32_t>(fill);
    }
    skin.looks.push_back(look);
  }
  return skin;
}

namespace {

void DrawPiece(Gdiplus::Graphics& g,
               Gdiplus::Bitmap* picture,
               int dx,
               int dy,
               int dw,
               int dh,
               int sx,
               int sy,
               int sw,
               int sh) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) {
    return;
  }
  g.DrawImage(picture, Gdiplus::Rect(dx, dy, dw, dh), sx, sy, sw, sh, Gdiplus::UnitPixel);
}

// Draws the nine pieces of the source (sx, sy, sw, sh) with margins l, t, r, b into
// `target`; `frame_only` leaves the centre out.
void DrawNineGrid(Gdiplus::Graphics& g,
                  Gdiplus::Bitmap* picture,
                  const Gdiplus::Rect& target,
                  int sx,
                  int sy,
                  int sw,
                  int sh,
                  int l,
                  int t,
                  int r,
                  int b,
                  bool frame_only) {
  const int dx[3] = {target.X, target.X + l, target.X + target.Width - r};
  const int dw[3] = {l, target.Width - l - r, r};
  const int dy[3] = {target.Y, target.Y + t, target.Y + target.Height - b};
  const int dh[3] = {t, target.Height - t - b, b};
  const int qx[3] = {sx, sx + l, sx + sw - r};
  const int qw[3] = {l, sw - l - r, r};
  const int qy[3] = {sy, sy + t, sy + sh - b};
  const int qh[3] = {t, sh - t - b, b};
  // Stretching the edge pieces must not blend in pixels from outside the source.
  const GraphicsStateScope nearest(g, {.interpolation = Gdiplus::InterpolationModeNearestNeighbor});
  Gdiplus::ImageAttributes clamp;
  clamp.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
  // The middle pieces reach one pixel under the left and top margins: GDI+ under Wine
  // leaves the first column and row of a stretched piece out. The margins are drawn after
  // them, on top.
  for (int pass = 0; pass < 2; ++pass) {
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const bool middle = row == 1 || col == 1;
        if ((pass == 0) != middle) {
          continue;
        }
        if (frame_only && row == 1 && col == 1) {
          continue;
        }
        if (dw[col] <= 0 || dh[row] <= 0 || qw[col] <= 0 || qh[row] <= 0) {
          continue;
        }
        const int grow_x = (col == 1 && l > 0) ? 1 : 0;
        const int grow_y = (row == 1 && t > 0) ? 1 : 0;
        g.DrawImage(
            picture,
            Gdiplus::Rect(dx[col] - grow_x, dy[row] - grow_y, dw[col] + grow_x, dh[row] + grow_y),
            qx[col], qy[row], qw[col], qh[row], Gdiplus::UnitPixel, &clamp);
      }
    }
  }
}

// A nine-grid look rendered once at one size: stretching under Wine's GDI+ costs far more
// than copying, and the window's skin is drawn again for every write under it.
struct RenderedKey {
  Gdiplus::Bitmap* picture;
  int sx, sy, sw, sh, l, t, r, b, width, height;
  bool frame_only;
  auto operator<=>(const RenderedKey&) const = default;
};
struct RenderedLook {
  std::unique_ptr<Gdiplus::Bitmap> bitmap;
};
std::map<RenderedKey, RenderedLook>& RenderedLooks() {
  static std::map<RenderedKey, RenderedLook> looks;
  return looks;
}
std::size_t g_rendered_bytes = 0;
// Bounds the kept renderings (a growing bar makes a new size per write).
constexpr std::size_t kRenderedBytesLimit = 4u << 20;

RenderedLook& RenderedLookFor(const RenderedKey& key) {
  auto& looks = RenderedLooks();
  auto it = looks.find(key);
  if (it != looks.end()) {
    return it->second;
  }
  const std::size_t bytes = static_cast<std::size_t>(key.width) * key.height * 4;
  if (g_rendered_bytes + bytes > kRenderedBytesLimit) {
    looks.clear();
    g_rendered_bytes = 0;
  }
  g_rendered_bytes += bytes;
  return looks[key];
}

// Copies the part of `bitmap` from (sx, sy), sized as `target`, that the clip leaves into
// `target`, pixel for pixel: only the pixels that can show are touched.
void DrawUnscaled(Gdiplus::Graphics& g,
                  Gdiplus::Bitmap* bitmap,
                  const Gdiplus::Rect& target,
                  int sx = 0,
                  int sy = 0) {
  Gdiplus::Rect visible = target;
  Gdiplus::Rect clip;
  if (g.GetClipBounds(&clip) == Gdiplus::Ok && !visible.Intersect(clip)) {
    return;
  }
  if (visible.Width <= 0 || visible.Height <= 0) {
    return;
  }
  const GraphicsStateScope copy(g, kPixelCopyModes);
  g.DrawImage(bitmap, visible, sx + visible.X - target.X, sy + visible.Y - target.Y, visible.Width,
              visible.Height, Gdiplus::UnitPixel);
}

}  // namespace

void DrawLook(Gdiplus::Graphics& g, const Look& look, const Gdiplus::Rect& target, LookPart part) {
  if (target.Width <= 0 || target.Height <= 0) {
    return;
  }
  const auto& v = look.descriptor.values;
  Gdiplus::Bitmap* const picture = look.picture();
  if (picture == nullptr) {
    if (look.form == LookForm::kColour && v[look::kFillKind] == 1) {
      Gdiplus::SolidBrush brush(Gdiplus::Color(static_cast<Gdiplus::ARGB>(v[look::kFillColour])));
      g.FillRectangle(&brush, target);
    }
    return;
  }
  const int pw = static_cast<int>(picture->GetWidth());
  const int ph = static_cast<int>(picture->GetHeight());
  int sx = v[look::kRectX], sy = v[look::kRectY];
  int sw = v[look::kRectWidth], sh = v[look::kRectHeight];
  if ((sw == 0 && sh == 0) || sx < 0 || sy < 0 || sw <= 0 || sh <= 0 || sx > pw - sw ||
      sy > ph - sh) {
    sx = 0;
    sy = 0;
    sw = pw;
    sh = ph;
  }
  // Margins: kept within half the source and half the target, so the pieces never cross.
  auto margin = [](int m, int src, int dst) {
    m = std::max(0, m);
    m = std::min(m, src / 2);
    return std::min(m, dst / 2);
  };
  const int l = margin(v[look::kGroup1], sw, target.Width);
  const int t = margin(v[look::kGroup1 + 1], sh, target.Height);
  const int r = margin(v[look::kGroup1 + 2], sw, target.Width);
  const int b = margin(v[look::kGroup1 + 3], sh, target.Height);
  const bool same_size = sw == target.Width && sh == target.Height;
  if (same_size || (l == 0 && t == 0 && r == 0 && b == 0)) {
    if (part == LookPart::kWhole) {
      if (same_size) {
        DrawUnscaled(g, picture, target, sx, sy);
        return;
      }
      const GraphicsStateScope stretched(g, {.pixel_offset = Gdiplus::PixelOffsetModeHalf});
      DrawPiece(g, picture, target.X, target.Y, target.Width, target.Height, sx, sy, sw, sh);
      return;
    }
  }
  RenderedLook& rendered =
      RenderedLookFor(RenderedKey{picture, sx, sy, sw, sh, l, t, r, b, target.Width, target.Height,
                                  part == LookPart::kFrameOnly});
  if (!rendered.bitmap) {
    rendered.bitmap =
        std::make_unique<Gdiplus::Bitmap>(target.Width, target.Height, PixelFormat32bppPARGB);
    if (rendered.bitmap->GetLastStatus() != Gdiplus::Ok) {
      rendered.bitmap.reset();
      DrawNineGrid(g, picture, target, sx, sy, sw, sh, l, t, r, b, part == LookPart::kFrameOnly);
      return;
    }
    Gdiplus::Graphics cg(rendered.bitmap.get());
    cg.Clear(Gdiplus::Color(0, 0, 0, 0));
    DrawNineGrid(cg, picture, Gdiplus::Rect(0, 0, target.Width, target.Height), sx, sy, sw, sh, l,
                 t, r, b, part == LookPart::kFrameOnly);
  }
  DrawUnscaled(g, rendered.bitmap.get(), target);
}

}  // namespace kv

namespace kv {

void ClearRenderedLooks() {
  RenderedLooks().clear();
  g_rendered_bytes = 0;
}

}  // namespace kv
