// GDI+ headers for the mingw build: they need objidl (left out by WIN32_LEAN_AND_MEAN) and
// min/max, which NOMINMAX removes from the global namespace.
#pragma once

#include <windows.h>
#include <objidl.h>

#include <algorithm>

namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus

#include <gdiplus.h>
