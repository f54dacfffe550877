// floor_startup: the start-up benchmark's floor. It carries the same program data as
// setup.exe (so the same image is mapped at start), starts GDI+, opens a popup window of
// the setup window's size centred like it, and in its first paint decodes every picture
// stored in the window template from memory and draws them over the setup window's blue
// into a back buffer, which it then copies to the window once. Each picture reaches GDI+ as
// in setup.exe: copied into global memory and read through ole32's stream on it. Nothing of
// the runtime, no units, no fonts, no OleInitialize. Its start-to-first-paint time is what
// Wine itself costs for the start-up's pictures.
//
// The pictures are found by their file signatures (PNG, JPEG) and walked chunk by chunk
// and segment by segment to their end, each bounded by the template. After the first paint
// the window's title reads "pictures <decoded> of <found>".
#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "bench/bench_window.h"
#include "platform/program_header.h"
#include "platform/win32/base/gdiplus_include.h"

extern "C" const kv::ProgramHeader kv_program_header;

namespace {

using bench::kBlue;
using bench::kHeight;
using bench::kWidth;
// The pictures go below this line: the benchmark's probe point (20, 100) stays blue.
constexpr int kPicturesTop = 140;

using Bytes = std::span<const std::uint8_t>;

std::uint32_t BigEndian(const std::uint8_t* p, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) {
    v = (v << 8) | p[i];
  }
  return v;
}

// Length of the PNG file that starts at `at`, or 0: signature, then chunks up to IEND.
std::size_t PngLength(Bytes data, std::size_t at) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data.size() - at < 8 || !std::equal(kSignature, kSignature + 8, data.data() + at)) {
    return 0;
  }
  std::size_t pos = at + 8;
  while (data.size() - pos >= 12) {
    const std::uint32_t length = BigEndian(&data[pos], 4);
    if (length > data.size() - pos - 12) {
      return 0;
    }
    const bool end = BigEndian(&data[pos + 4], 4) == 0x49454E44;  // "IEND"
    pos += 12 + length;
    if (end) {
      return pos - at;
    }
  }
  return 0;
}

// Length of the JPEG file that starts at `at`, or 0: marker segments up to EOI, with the
// entropy-coded data after each SOS skipped to the next marker that is no stuffed byte and
// no restart marker.
std::size_t JpegLength(Bytes data, std::size_t at) {
  if (data.size() - at < 4 || data[at] != 0xFF || data[at + 1] != 0xD8 || data[at + 2] != 0xFF) {
    return 0;
  }
  std::size_t pos = at + 2;
  while (data.size() - pos >= 2) {
    if (data[pos] != 0xFF) {
      return 0;
    }
    const std::uint8_t marker = data[pos + 1];
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    pos += 2;
    if (marker == 0xD9) {
      return pos - at;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      continue;
    }
    if (data.size() - pos < 2) {
      return 0;
    }
    const std::uint32_t length = BigEndian(&data[pos], 2);
    if (length < 2 || length > data.size() - pos) {
      return 0;
    }
    pos += length;
    if (marker == 0xDA) {
      while (data.size() - pos >= 2 && !(data[pos] == 0xFF && data[pos + 1] != 0 &&
                                         !(data[pos + 1] >= 0xD0 && data[pos + 1] <= 0xD7))) {
        ++pos;
      }
    }
  }
  return 0;
}

std::vector<Bytes> FindPictures(Bytes data) {
  std::vector<Bytes> pictures;
  std::size_t pos = 0;
  while (pos < data.size()) {
    std::size_t length = PngLength(data, pos);
    if (length == 0) {
      length = JpegLength(data, pos);
    }
    if (length == 0) {
      ++pos;
      continue;
    }
    pictures.push_back(data.subspan(pos, length));
    pos += length;
  }
  return pictures;
}

std::vector<std::unique_ptr<Gdiplus::Bitmap>> g_bitmaps;
std::size_t g_found = 0;
bool g_decoded = false;

void DecodeAll() {
  const std::vector<Bytes> files = FindPictures(kv::TemplateSegment(kv_program_header));
  g_found = files.size();
  for (Bytes file : files) {
    // As setup.exe gives a picture to GDI+: an ole32 stream over a global copy of it.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, file.size());
    void* bytes = memory != nullptr ? GlobalLock(memory) : nullptr;
    if (bytes == nullptr) {
      if (memory != nullptr) {
        GlobalFree(memory);
      }
      continue;
    }
    std::memcpy(bytes, file.data(), file.size());
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
      GlobalFree(memory);
      continue;
    }
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream));
    stream->Release();
    if (bitmap && bitmap->GetLastStatus() == Gdiplus::Ok) {
      g_bitmaps.push_back(std::move(bitmap));
    }
  }
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  const bool first = !g_decoded;
  if (first) {
    DecodeAll();
    g_decoded = true;
  }
  HDC buffer_dc = CreateCompatibleDC(dc);
  HBITMAP buffer = CreateCompatibleBitmap(dc, kWidth, kHeight);
  HGDIOBJ old = SelectObject(buffer_dc, buffer);
  {
    Gdiplus::Graphics graphics(buffer_dc);
    Gdiplus::SolidBrush blue(
        Gdiplus::Color(255, GetRValue(kBlue), GetGValue(kBlue), GetBValue(kBlue)));
    graphics.FillRectangle(&blue, 0, 0, kWidth, kHeight);
    // Row by row at their own sizes.
    int x = 0;
    int y = kPicturesTop;
    int row_height = 0;
    for (const auto& bitmap : g_bitmaps) {
      const int w = static_cast<int>(bitmap->GetWidth());
      const int h = static_cast<int>(bitmap->GetHeight());
      if (x + w > kWidth) {
        x = 0;
        y += row_height;
        row_height = 0;
      }
      graphics.DrawImage(bitmap.get(), x, y, w, h);
      x += w;
      row_height = std::max(row_height, h);
    }
  }
  BitBlt(dc, 0, 0, kWidth, kHeight, buffer_dc, 0, 0, SRCCOPY);
  SelectObject(buffer_dc, old);
  DeleteObject(buffer);
  DeleteDC(buffer_dc);
  EndPaint(window, &paint);
  if (first) {
    wchar_t title[64];
    std::swprintf(title, 64, L"pictures %zu of %zu", g_bitmaps.size(), g_found);
    SetWindowTextW(window, title);
  }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_PAINT: Paint(window); return 0;
    default: return bench::DefaultWindowProc(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  ULONG_PTR gdiplus_token = 0;
  Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&gdiplus_token, &input, nullptr) != Gdiplus::Ok) {
    return 1;
  }
  const int rc =
      bench::RunWindow(instance, L"KvFloorStartup", L"floor_startup", WindowProc, nullptr);
  g_bitmaps.clear();
  Gdiplus::GdiplusShutdown(gdiplus_token);
  return rc;
}
