/*
 * Finds the desktop folder and writes shell links through the shell's COM objects, with ANSI text
 * coming in. CreateShortcut does not initialise COM, so the calling thread must have done so
 * beforehand. Failures come back as an empty text or false.
 */
#include "platform/win32/shell_ops.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstring>

namespace kv {
namespace {

constexpr std::size_t kPathBytes = MAX_PATH;  // 260, the closing zero included

// Releases a COM interface on scope exit.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() {
    if (p_ != nullptr) {
      p_->Release();
    }
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  // For a pointer that is still empty: filling it again would lose the held interface without a
  // Release.
  void** out() { return reinterpret_cast<void**>(&p_); }

 private:
  T* p_ = nullptr;
};

}  // namespace

bool EndsWithBackslash(const std::string& path) {
  if (path.empty()) {
    return false;
  }
  const char* begin = path.c_str();
  const char* end = begin + path.size();
  // Stepping back by character matters in double-byte code pages, where a second byte may equal
  // the backslash. In code page 936 the pair 81 5C is one character: last lands on 81, not on end
  // - 1, and the answer is false.
  const char* last = CharPrevA(begin, end);
  return last == end - 1 && *last == '\\';
}

Text GetSpecialFolder(int code) {
  if (code != 3) {
    return Text("");
  }
  char buffer[kPathBytes] = {};
  if (!SHGetSpecialFolderPathA(nullptr, buffer, CSIDL_DESKTOPDIRECTORY, FALSE)) {
    return Text("");
  }
  buffer[kPathBytes - 1] = '\0';
  std::string path(buffer);
  if (path.empty()) {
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
  // The closing zero counts too: 259 bytes pass, 260 are refused, and *file_name is then left
  // untouched.
  if (name.size() + 1 > kPathBytes) {
    return false;
  }
  *file_name = std::move(name);
  return true;
}

bool CreateShortcut(const char* link, const char* target, const char* description,
                    const char* arguments, const char* working_dir) {
  std::string file_name;
  if (target == nullptr || !ShortcutFileName(link, &file_name)) {
    return false;
  }
  wchar_t wide_name[kPathBytes];
  // Length -1 converts the closing zero as well, so wide_name ends properly.
  if (MultiByteToWideChar(CP_ACP, 0, file_name.c_str(), -1, wide_name, kPathBytes) == 0) {
    return false;
  }

  ComPtr<IShellLinkA> shell_link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              shell_link.out()))) {
    return false;
  }
  if (FAILED(shell_link->SetPath(target)) || FAILED(shell_link->SetShowCmd(SW_SHOW))) {
    return false;
  }
  if (description != nullptr && FAILED(shell_link->SetDescription(description))) {
    return false;
  }
  if (arguments != nullptr && FAILED(shell_link->SetArguments(arguments))) {
    return false;
  }
  if (working_dir != nullptr && FAILED(shell_link->SetWorkingDirectory(working_dir))) {
    return false;
  }
  ComPtr<IPersistFile> file;
  if (FAILED(shell_link->QueryInterface(IID_IPersistFile, file.out()))) {
    return false;
  }
  // Nothing is written to disk before this call, so the earlier failures create no link file.
  return SUCCEEDED(file->Save(wide_name, TRUE));
}

}  // namespace kv
