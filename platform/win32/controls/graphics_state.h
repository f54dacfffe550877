// The control pack's drawing modes and its hold on a Graphics' state: each drawing step
// names the modes it needs, the scope sets them and puts the Graphics back as it found it
// (modes, clip, transform) when the step ends.
#pragma once

#include <optional>

#include "platform/win32/base/gdiplus_include.h"

namespace kv {

// The modes one drawing step asks for; one left unset stays as the Graphics has it.
struct DrawingModes {
  std::optional<Gdiplus::SmoothingMode> smoothing;
  std::optional<Gdiplus::InterpolationMode> interpolation;
  std::optional<Gdiplus::PixelOffsetMode> pixel_offset;
  std::optional<Gdiplus::TextRenderingHint> text;
};

// A picture scaled to its place, smoothly.
inline constexpr DrawingModes kScaledPictureModes{
    .interpolation = Gdiplus::InterpolationModeHighQualityBicubic,
    .pixel_offset = Gdiplus::PixelOffsetModeHalf};
// Pixels copied or stretched as they are: pixel centres at half-pixel offsets, so pieces
// meet without a seam and no pixel from outside the source blends in.
inline constexpr DrawingModes kPixelCopyModes{
    .interpolation = Gdiplus::InterpolationModeNearestNeighbor,
    .pixel_offset = Gdiplus::PixelOffsetModeHalf};

// Saves the state of `g` and sets `modes`; restores the saved state on scope exit.
class GraphicsStateScope {
 public:
  GraphicsStateScope(Gdiplus::Graphics& g, const DrawingModes& modes)
      : graphics_(g), saved_(g.Save()) {
    if (modes.smoothing) {
      g.SetSmoothingMode(*modes.smoothing);
    }
    if (modes.interpolation) {
      g.SetInterpolationMode(*modes.interpolation);
    }
    if (modes.pixel_offset) {
      g.SetPixelOffsetMode(*modes.pixel_offset);
    }
    if (modes.text) {
      g.SetTextRenderingHint(*modes.text);
    }
  }
  ~GraphicsStateScope() { graphics_.Restore(saved_); }
  GraphicsStateScope(const GraphicsStateScope&) = delete;
  GraphicsStateScope& operator=(const GraphicsStateScope&) = delete;

 private:
  Gdiplus::Graphics& graphics_;
  const Gdiplus::GraphicsState saved_;
};

// `r` in the floating-point form GDI+'s text functions take.
inline Gdiplus::RectF ToRectF(const Gdiplus::Rect& r) {
  return Gdiplus::RectF(static_cast<Gdiplus::REAL>(r.X), static_cast<Gdiplus::REAL>(r.Y),
                        static_cast<Gdiplus::REAL>(r.Width), static_cast<Gdiplus::REAL>(r.Height));
}

}  // namespace kv
