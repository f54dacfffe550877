// Code page bytes as UTF-16 for the Win32 calls that take wide text.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// `bytes` in code page `code_page` (CP_ACP by default) as UTF-16.
std::wstring WideFromAnsi(std::string_view bytes, unsigned code_page = 0);

}  // namespace kv
