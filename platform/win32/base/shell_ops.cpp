#include "platform/win32/base/shell_ops.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstring>
#include <cwchar>
#include <optional>

#include "platform/runtime.h"
#include "platform/win32/base/handles.h"
#include "platform/win32/base/text_convert.h"

namespace kv {
namespace {

constexpr std::size_t kPathBytes = MAX_PATH;  // 260, the closing zero included

// `text` as UTF-16 in `out`, left unset for a null `text`; false when code page 936 does
// not define it.
bool OptionalWide(const char* text, std::optional<std::wstring>* out) {
  if (text == nullptr) {
    return true;
  }
  *out = WideFromCp936(text);
  return out->has_value();
}

}  // namespace

bool EndsWithBackslash(const std::string& path) {
  if (path.empty()) {
    return false;
  }
  const char* begin = path.c_str();
  const char* end = begin + path.size();
  const char* last = CharPrevExA(static_cast<WORD>(kTextCodePage), begin, end, 0);
  return last == end - 1 && *last == '\\';
}

Text GetSpecialFolder(int code) {
  if (code != kSpecialFolderDesktop) {
    return Text("");
  }
  wchar_t buffer[kPathBytes] = {};
  if (!SHGetSpecialFolderPathW(nullptr, buffer, CSIDL_DESKTOPDIRECTORY, FALSE)) {
    return Text("");
  }
  const wchar_t* end = std::wmemchr(buffer, L'\0', kPathBytes);
  if (end == nullptr) {
    return Text("");
  }
  bool lossless = true;
  std::string path = Cp936FromWide(std::wstring_view(buffer, end - buffer), &lossless);
  // A substitute character would name another folder; the stored form is 260 bytes.
  if (path.empty() || !lossless || path.size() + 1 > kPathBytes) {
    return Text("");
  }
  if (!EndsWithBackslash(path)) {
    path.push_back('\\');
  }
  return Text(path);
}

bool ShortcutFileName(const char* link, std::string* file_name) {
  if (link == nullptr) {
    return false;
  }
  std::string name(link);
  if (name.find('.') == std::string::npos) {
    name.append(".lnk");
  }
  if (name.size() + 1 > kPathBytes) {
    return false;
  }
  *file_name = std::move(name);
  return true;
}

bool CreateShortcut(const char* link,
                    const char* target,
                    const char* description,
                    const char* arguments,
                    const char* working_dir) {
  std::string file_name;
  if (target == nullptr || !ShortcutFileName(link, &file_name)) {
    return false;
  }
  // Every text given is converted before anything is made.
  const std::optional<std::wstring> wide_name = WideFromCp936(file_name);
  const std::optional<std::wstring> wide_target = WideFromCp936(target);
  std::optional<std::wstring> wide_description;
  std::optional<std::wstring> wide_arguments;
  std::optional<std::wstring> wide_working_dir;
  if (!wide_name || !wide_target || !OptionalWide(description, &wide_description) ||
      !OptionalWide(arguments, &wide_arguments) || !OptionalWide(working_dir, &wide_working_dir)) {
    return false;
  }

  ComPtr<IShellLinkW> shell_link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              shell_link.out_void()))) {
    return false;
  }
  if (FAILED(shell_link->SetPath(wide_target->c_str())) ||
      FAILED(shell_link->SetShowCmd(SW_SHOW))) {
    return false;
  }
  if (wide_description && FAILED(shell_link->SetDescription(wide_description->c_str()))) {
    return false;
  }
  if (wide_arguments && FAILED(shell_link->SetArguments(wide_arguments->c_str()))) {
    return false;
  }
  if (wide_working_dir && FAILED(shell_link->SetWorkingDirectory(wide_working_dir->c_str()))) {
    return false;
  }
  ComPtr<IPersistFile> file;
  if (FAILED(shell_link->QueryInterface(IID_IPersistFile, file.out_void()))) {
    return false;
  }
  return SUCCEEDED(file->Save(wide_name->c_str(), TRUE));
}

}  // namespace kv
