// Skins of the units: one look per mouse state (1 normal, 2 hovered, 3 pressed, 4
// disabled, then further states), each a picture or a colour-drawn fill, and how a look
// is drawn into a rectangle.
//
// A picture look draws the descriptor's source rectangle of the picture (0,0,0,0: the
// whole picture) into the target; when the target differs in size from the source the
// picture is stretched as a nine-grid whose fixed margins are the descriptor's first group
// of four (left, top, right, bottom). A colour-drawn look (modes 2 and 3) with fill kind 1
// fills the target with its ARGB fill colour.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/skin_record.h"
#include "platform/win32/base/gdiplus_include.h"

namespace kv {

class PictureCache;

struct Look {
  LookForm form = LookForm::kNone;
  EntryDescriptor descriptor;
  // The look's picture, kept in `pictures` by hash (kPictureHash: one named by hash that
  // was already kept when the skin was made); decoded when first asked for.
  PictureCache* pictures = nullptr;
  std::uint32_t picture_hash = 0;
  Gdiplus::Bitmap* picture() const;
  bool drawable() const { return form == LookForm::kColour || picture() != nullptr; }
};

struct Skin {
  std::vector<Look> looks;
  // Look k (1-based), or null when there is no such look or it draws nothing.
  const Look* At(int k) const;
  // Look k, or the normal look 1 where look k draws nothing; null when neither draws.
  const Look* AtOrNormal(int k) const;
};

// The skin of a SkinRecord, its pictures decoded once into `cache`.
Skin SkinFromRecord(const SkinRecord& record, PictureCache& cache);
// The skin a custom value holds; an empty skin when it holds no SkinRecord.
Skin SkinFromValue(ByteSpan value, PictureCache& cache);
// A skin of colour-drawn looks (for built-in skins): 0 entries are no look.
Skin ColourSkin(const std::vector<Gdiplus::ARGB>& fills);

enum class LookPart { kWhole, kFrameOnly };
// Draws `look` into `target`; kFrameOnly leaves the nine-grid's centre out.
// Stretched nine-grids are rendered once per picture, size and part and kept (a few
// megabytes at most); later draws copy only the clipped part.
void DrawLook(Gdiplus::Graphics& g,
              const Look& look,
              const Gdiplus::Rect& target,
              LookPart part = LookPart::kWhole);
// Drops the kept renderings; before the pictures they were made from go.
void ClearRenderedLooks();

}  // namespace kv
