// probe: looks at the windows of the Wine desktop from the inside, for the end-to-end
// tests. Output is UTF-8, one line per item, fields separated by tabs.
//   probe windows             every top-level window:
//                             W <hwnd> <pid> <exe> <class> <x> <y> <w> <h> <visible> <enabled> <title>
//                             then for each child control:
//                             C <hwnd> <class> <x> <y> <w> <h> <visible> <enabled> <text>
//   probe click <text>        presses the button with that text in a visible dialog
//                             (message box); exit 1 when there is none
//   probe close <hwnd>        posts WM_CLOSE to a window (hex or decimal handle)
//   probe link <file.lnk>     prints the shell link's target path (its item list's path
//                             when the stored path string has lost characters)
//   probe acp                 prints the ANSI code page (936 for the setup texts)
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

void Print(const std::wstring& text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                    nullptr, 0, nullptr, nullptr);
  std::string utf8(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), n,
                      nullptr, nullptr);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

// Tabs and line breaks inside a text would break the line format.
std::wstring Clean(std::wstring s) {
  for (wchar_t& c : s) {
    if (c == L'\t') {
      c = L' ';
    } else if (c == L'\r') {
      c = L' ';
    } else if (c == L'\n') {
      c = L'|';
    }
  }
  return s;
}

std::wstring TextOf(HWND w) {
  wchar_t buf[1024];
  buf[0] = 0;
  // WM_GETTEXT works across processes for the standard controls.
  SendMessageTimeoutW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 1000,
                      nullptr);
  buf[1023] = 0;
  return Clean(buf);
}

std::wstring ClassOf(HWND w) {
  wchar_t buf[256];
  buf[0] = 0;
  GetClassNameW(w, buf, 256);
  return buf;
}

std::wstring ExeOf(DWORD pid) {
  std::wstring name = L"?";
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process != nullptr) {
    wchar_t buf[MAX_PATH];
    DWORD size = MAX_PATH;
    if (QueryFullProcessImageNameW(process, 0, buf, &size)) {
      name = buf;
      const std::size_t slash = name.find_last_of(L"\\/");
      if (slash != std::wstring::npos) {
        name = name.substr(slash + 1);
      }
    }
    CloseHandle(process);
  }
  return name;
}

std::wstring Rect(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  wchar_t buf[128];
  std::swprintf(buf, 128, L"%ld\t%ld\t%ld\t%ld", r.left, r.top, r.right - r.left,
                r.bottom - r.top);
  return buf;
}

std::wstring Handle(HWND w) {
  wchar_t buf[32];
  std::swprintf(buf, 32, L"0x%lx", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(w)));
  return buf;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  Print(L"C\t" + Handle(child) + L"\t" + ClassOf(child) + L"\t" + Rect(child) + L"\t" +
        (IsWindowVisible(child) ? L"1" : L"0") + L"\t" + (IsWindowEnabled(child) ? L"1" : L"0") +
        L"\t" + TextOf(child) + L"\n");
  return TRUE;
}

BOOL CALLBACK PrintTop(HWND w, LPARAM) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == GetCurrentProcessId()) {
    return TRUE;
  }
  Print(L"W\t" + Handle(w) + L"\t" + std::to_wstring(pid) + L"\t" + ExeOf(pid) + L"\t" +
        ClassOf(w) + L"\t" + Rect(w) + L"\t" + (IsWindowVisible(w) ? L"1" : L"0") + L"\t" +
        (IsWindowEnabled(w) ? L"1" : L"0") + L"\t" + TextOf(w) + L"\n");
  EnumChildWindows(w, PrintChild, 0);
  return TRUE;
}

struct ClickSearch {
  std::wstring text;
  HWND button = nullptr;
};

BOOL CALLBACK FindButton(HWND child, LPARAM param) {
  auto* search = reinterpret_cast<ClickSearch*>(param);
  std::wstring text = TextOf(child);
  // "确定" and "&OK" alike: the accelerator marker does not count.
  std::wstring plain;
  for (wchar_t c : text) {
    if (c != L'&') {
      plain += c;
    }
  }
  if (ClassOf(child) == L"Button" && IsWindowVisible(child) && plain == search->text) {
    search->button = child;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK FindDialogButton(HWND w, LPARAM param) {
  if (IsWindowVisible(w) && ClassOf(w) == L"#32770") {
    EnumChildWindows(w, FindButton, param);
  }
  return reinterpret_cast<ClickSearch*>(param)->button == nullptr;
}

int Click(const std::wstring& text) {
  ClickSearch search{text};
  EnumWindows(FindDialogButton, reinterpret_cast<LPARAM>(&search));
  if (search.button == nullptr) {
    std::fprintf(stderr, "probe: no visible dialog button with that text\n");
    return 1;
  }
  // BM_CLICK needs the dialog active; posting the command works without focus.
  HWND dialog = GetParent(search.button);
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(search.button), BN_CLICKED),
               reinterpret_cast<LPARAM>(search.button));
  return 0;
}

int LinkTarget(const std::wstring& path) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkW* link = nullptr;
  int rc = 1;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      if (SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
        wchar_t target[MAX_PATH] = {};
        if (SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))) {
          // Wine keeps the link's path string in the system's ANSI code page, so a
          // character that code page lacks comes back as "?", which no path holds; the
          // link's item list still names the target: its path is printed then.
          LPITEMIDLIST items = nullptr;
          wchar_t from_items[MAX_PATH] = {};
          if (std::wcschr(target, L'?') != nullptr && SUCCEEDED(link->GetIDList(&items)) &&
              items != nullptr && SHGetPathFromIDListW(items, from_items)) {
            std::wcscpy(target, from_items);
          }
          CoTaskMemFree(items);
          Print(std::wstring(target) + L"\n");
          rc = 0;
        }
      }
      file->Release();
    }
    link->Release();
  }
  CoUninitialize();
  if (rc != 0) {
    std::fprintf(stderr, "probe: cannot read the link\n");
  }
  return rc;
}

}  // namespace

int main() {
  // Wide arguments: argv would come in the ANSI code page.
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const std::wstring command = argc > 1 ? argv[1] : L"";
  int rc = 2;
  if (command == L"windows" && argc == 2) {
    EnumWindows(PrintTop, 0);
    rc = 0;
  } else if (command == L"click" && argc == 3) {
    rc = Click(argv[2]);
  } else if (command == L"close" && argc == 3) {
    HWND w = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoul(argv[2], nullptr, 0)));
    rc = PostMessageW(w, WM_CLOSE, 0, 0) ? 0 : 1;
  } else if (command == L"acp" && argc == 2) {
    std::printf("%u\n", GetACP());
    rc = 0;
  } else if (command == L"link" && argc == 3) {
    rc = LinkTarget(argv[2]);
  } else {
    std::fprintf(stderr, "usage: probe windows | click <text> | close <hwnd> | link <file.lnk> | acp\n");
  }
  std::fflush(stdout);
  return rc;
}
