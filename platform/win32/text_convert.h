// Conversions between code page bytes and UTF-16 for the Win32 calls that take wide text.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// `bytes` in code page `code_page` (CP_ACP by default) as UTF-16.
std::wstring WideFromAnsi(std::string_view bytes, unsigned code_page = 0);
// UTF-16 as bytes of `code_page` (CP_ACP by default).
std::string AnsiFromWide(std::wstring_view text, unsigned code_page = 0);

}  // namespace kv
