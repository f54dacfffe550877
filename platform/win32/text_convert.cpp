/*
 * Converts in two passes, one to measure and one to fill; empty input or a failed measurement
 * gives an empty string.
 */
#include "platform/win32/text_convert.h"

#include <windows.h>

namespace kv {

std::wstring WideFromAnsi(std::string_view bytes, unsigned code_page) {
  if (bytes.empty()) {
    return {};
  }
  const int n = MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()),
                                    nullptr, 0);
  if (n <= 0) {
    return {};
  }
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
  return out;
}

}  // namespace kv
