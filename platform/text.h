// Text: a NUL-terminated string of code page 936 bytes, whatever the system's ANSI code
// page (the Win32 runtime converts at the system boundary). A null text counts as empty.
// Texts that the runtime returns are owned values; ownership replaces the explicit
// freeing of the original runtime.
#pragma once

#include <string>
#include <string_view>

namespace kv {

class Text {
 public:
  Text() = default;  // the null text
  explicit Text(std::string_view bytes) : bytes_(bytes), null_(false) {}
  static Text Null() { return Text(); }

  bool is_null() const { return null_; }
  // Empty in the runtime's sense: null, or no byte at all. Blanks are not empty.
  bool empty() const { return bytes_.empty(); }
  std::string_view view() const { return bytes_; }
  // Never null: a null text yields "" (the empty text handed on in its place).
  const char* c_str() const { return bytes_.c_str(); }

  friend bool operator==(const Text& a, const Text& b) = default;

 private:
  std::string bytes_;
  bool null_ = true;
};

// Concatenation yields a new text; a null operand counts as empty.
inline Text Concat(std::string_view a, std::string_view b) {
  std::string s;
  s.reserve(a.size() + b.size());
  s.append(a);
  s.append(b);
  return Text(s);
}
inline Text Concat(const Text& a, std::string_view b) { return Concat(a.view(), b); }

}  // namespace kv
