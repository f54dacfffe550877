// Conversions between the program's code page 936 texts and the UTF-16 that the wide Win32
// functions take. The program stores and compares its texts as code page 936 bytes on
// every system; it converts them here, at the system boundary, and never through the
// system's own ANSI code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

inline constexpr unsigned kTextCodePage = 936;

// `bytes` in code page `code_page` (CP_ACP by default) as UTF-16. A byte sequence that is
// not valid in the code page becomes U+FFFD: for drawing, where a damaged text still shows.
std::wstring WideFromAnsi(std::string_view bytes, unsigned code_page = 0);

// Code page 936 bytes as UTF-16, for a text that the system acts on (a path, a link name).
// Empty gives empty; a byte sequence that code page 936 does not define gives nothing.
std::optional<std::wstring> WideFromCp936(std::string_view bytes);

// UTF-16 from the system as code page 936 bytes, without best-fit mapping: a character
// that code page 936 lacks becomes its default character "?" and `lossless` (when given)
// is set to false, so a path with it is unusable instead of naming another folder.
std::string Cp936FromWide(std::wstring_view text, bool* lossless = nullptr);

}  // namespace kv
