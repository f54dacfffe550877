#include "platform/win32/controls/skin.h"

#include "platform/win32/controls/picture_cache.h"

namespace kv {

const Look* Skin::At(int k) const {
  if (k < 1 || static_cast<std::size_t>(k) > looks.size()) {
    return nullptr;
  }
  const Look& look = looks[static_cast<std::size_t>(k - 1)];
  return look.drawable() ? &look : nullptr;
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
        look.picture = cache.Decode(entry.picture);
        break;
      case LookForm::kPictureHash:
        look.picture = cache.Find(entry.picture_hash);
        break;
      case LookForm::kColour:
      case LookForm::kNone:
        break;
    }
    skin.looks.push_back(look);
  }
  return skin;
}

Skin SkinFromValue(ByteSpan value, PictureCache& cache) {
  if (SkinLoad load = DecodeSkinRecord(value)) {
    return SkinFromRecord(*load.value, cache);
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

void DrawPiece(Gdiplus::Graphics& g, Gdiplus::Bitmap* picture, int dx, int dy, int dw, int dh,
               int sx, int sy, int sw, int sh) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) {
    return;
  }
  g.DrawImage(picture, Gdiplus::Rect(dx, dy, dw, dh), sx, sy, sw, sh, Gdiplus::UnitPixel);
}

}  // namespace

void DrawLook(Gdiplus::Graphics& g, const Look& look, const Gdiplus::Rect& target,
              LookPart part) {
  if (target.Width <= 0 || target.Height <= 0) {
    return;
  }
  const auto& v = look.descriptor.values;
  if (look.picture == nullptr) {
    if (look.form == LookForm::kColour && v[look::kFillKind] == 1) {
      Gdiplus::SolidBrush brush(Gdiplus::Color(static_cast<Gdiplus::ARGB>(v[look::kFillColour])));
      g.FillRectangle(&brush, target);
    }
    return;
  }
  const int pw = static_cast<int>(look.picture->GetWidth());
  const int ph = static_cast<int>(look.picture->GetHeight());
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
      const Gdiplus::PixelOffsetMode old_offset = g.GetPixelOffsetMode();
      g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
      DrawPiece(g, look.picture, target.X, target.Y, target.Width, target.Height, sx, sy, sw, sh);
      g.SetPixelOffsetMode(old_offset);
      return;
    }
  }
  const int dx[3] = {target.X, target.X + l, target.X + target.Width - r};
  const int dw[3] = {l, target.Width - l - r, r};
  const int dy[3] = {target.Y, target.Y + t, target.Y + target.Height - b};
  const int dh[3] = {t, target.Height - t - b, b};
  const int qx[3] = {sx, sx + l, sx + sw - r};
  const int qw[3] = {l, sw - l - r, r};
  const int qy[3] = {sy, sy + t, sy + sh - b};
  const int qh[3] = {t, sh - t - b, b};
  // Stretching the edge pieces must not blend in pixels from outside the source, and
  // pieces must meet without a seam: pixel centres at half-pixel offsets.
  const Gdiplus::PixelOffsetMode old_offset = g.GetPixelOffsetMode();
  const Gdiplus::InterpolationMode old_mode = g.GetInterpolationMode();
  g.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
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
        if (part == LookPart::kFrameOnly && row == 1 && col == 1) {
          continue;
        }
        if (dw[col] <= 0 || dh[row] <= 0 || qw[col] <= 0 || qh[row] <= 0) {
          continue;
        }
        const int grow_x = (col == 1 && l > 0) ? 1 : 0;
        const int grow_y = (row == 1 && t > 0) ? 1 : 0;
        g.DrawImage(look.picture,
                    Gdiplus::Rect(dx[col] - grow_x, dy[row] - grow_y, dw[col] + grow_x,
                                  dh[row] + grow_y),
                    qx[col], qy[row], qw[col], qh[row], Gdiplus::UnitPixel, &clamp);
      }
    }
  }
  g.SetInterpolationMode(old_mode);
  g.SetPixelOffsetMode(old_offset);
}

}  // namespace kv
