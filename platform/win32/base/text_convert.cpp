#include "platform/win32/base/text_convert.h"

#include <windows.h>

namespace kv {

std::wstring WideFromAnsi(std::string_view bytes, unsigned code_page) {
  if (bytes.empty()) {
    return {};
  }
  const int n =
      MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (n <= 0) {
    return {};
  }
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
  return out;
}

std::optional<std::wstring> WideFromCp936(std::string_view bytes) {
  if (bytes.empty()) {
    return std::wstring();
  }
  const int size = static_cast<int>(bytes.size());
  const int n =
      MultiByteToWideChar(kTextCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (n <= 0) {
    return std::nullopt;
  }
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  if (MultiByteToWideChar(kTextCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, out.data(), n) !=
      n) {
    return std::nullopt;
  }
  return out;
}

std::string Cp936FromWide(std::wstring_view text, bool* lossless) {
  if (lossless != nullptr) {
    *lossless = true;
  }
  if (text.empty()) {
    return {};
  }
  const int size = static_cast<int>(text.size());
  BOOL used_default = FALSE;
  const int n = WideCharToMultiByte(kTextCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr,
                                    0, nullptr, &used_default);
  if (n <= 0) {
    if (lossless != nullptr) {
      *lossless = false;
    }
    return std::string(text.size(), '?');
  }
  std::string out(static_cast<std::size_t>(n), '\0');
  used_default = FALSE;
  WideCharToMultiByte(kTextCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size, out.data(), n,
                      nullptr, &used_default);
  if (lossless != nullptr && used_default) {
    *lossless = false;
  }
  return out;
}

}  // namespace kv
