// probe: looks at the windows of the Wine desktop from the inside, for the end-to-end
// tests. Output is UTF-8, one line per item, fields separated by tabs.
//   probe windows             every top-level window:
//                             W <hwnd> <pid> <exe> <class> <x> <y> <w> <h> <visible> <enabled>
//                             <title> then for each child control: C <hwnd> <class> <x> <y> <w> <h>
//                             <visible> <enabled> <text>
//   probe click <text>        presses the button with that text in a visible dialog
//                             (message box); exit 1 when there is none
//   probe close <hwnd>        posts WM_CLOSE to a window (hex or decimal handle)
//   probe link <file.lnk>     prints the shell link's target path (its item list's path
//                             when the stored path string has lost characters)
//   probe acp                 prints the ANSI code page (936 for the setup texts)
//   probe frame <hwnd>        how the window stands towards the taskbar:
//                             appwindow <0|1> owner <hwnd> iconic <0|1> rect <x> <y> <w> <h>
//                             (its icons are not readable from another process under Wine)
//   probe restore <hwnd>      restores a minimized window, as a click on its taskbar
//                             button does (ShowWindowAsync SW_RESTORE, then foreground)
//
// Stopwatch commands, for the benchmark: they start programs, click and watch windows from
// within the same Wine session, so that no host process start or X round trip of a polling
// tool lands in a figure. Times are milliseconds from QueryPerformanceCounter; windows are
// polled every millisecond. Output: one line of tab-separated key/value pairs.
//   probe launch <exe> <class> <w> <h> <px> <py> <rrggbb> [timeout_s [arguments]]
//                             starts <exe> (current directory: its own folder) and waits
//                             for its visible top-level window of that class and size, then
//                             for the screen pixel at (px, py) inside it to have the colour:
//                             "pid <n> hwnd <h> visible_ms <t> drawn_ms <t>" (drawn_ms -1
//                             when the colour never came)
//   probe click-wait <class> <px> <py> [timeout_s]
//                             clicks at (px, py) inside the visible window of that class and
//                             waits for a message box of the same process: "box_ms <t>
//                             click_unix <s> text <content>" (click_unix: the click's
//                             wall-clock time, seconds since 1970)
//   probe run <exe> [args...] runs a program to its end: "ms <t> rc <exit code>"
//   probe msgbox-latency      shows a message box from a second thread: "box_ms <t>", the
//                             time until it is seen
//   probe quit <class>        confirms the message boxes of the process that owns the
//                             visible window of that class, closes the window and waits for
//                             the process to end: "rc <exit code>"
//   probe noop                returns at once (the cost of a bare process start)
//   probe pixel <x> <y>       prints the screen pixel "r g b"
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
  std::swprintf(buf, 128, L"%ld\t%ld\t%ld\t%ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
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

HWND HandleArg(const wchar_t* text) {
  return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoul(text, nullptr, 0)));
}

int Frame(HWND w) {
  if (!IsWindow(w)) {
    std::fprintf(stderr, "probe: no such window\n");
    return 1;
  }
  const LONG_PTR ex = GetWindowLongPtrW(w, GWL_EXSTYLE);
  Print(L"appwindow " + std::wstring((ex & WS_EX_APPWINDOW) != 0 ? L"1" : L"0") + L" owner " +
        Handle(GetWindow(w, GW_OWNER)) + L" iconic " + (IsIconic(w) ? L"1" : L"0") + L" rect " +
        Rect(w) + L"\n");
  return 0;
}

int Restore(HWND w) {
  if (!IsWindow(w) || !ShowWindowAsync(w, SW_RESTORE)) {
    return 1;
  }
  SetForegroundWindow(w);
  return 0;
}

// --- Stopwatch commands -------------------------------------------------------------------

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Wall-clock time in seconds since 1970, to line a figure up with a host trace.
double UnixNow() {
  using PreciseFn = void(WINAPI*)(LPFILETIME);
  static PreciseFn precise = reinterpret_cast<PreciseFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetSystemTimePreciseAsFileTime")));
  FILETIME ft;
  if (precise != nullptr) {
    precise(&ft);
  } else {
    GetSystemTimeAsFileTime(&ft);
  }
  const unsigned long long ticks =
      (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  return static_cast<double>(ticks - 116444736000000000ULL) / 1e7;
}

struct WindowSearch {
  std::wstring window_class;
  DWORD pid = 0;  // 0: any process
  int width = -1;
  int height = -1;
  HWND found = nullptr;
};

BOOL CALLBACK FindTop(HWND w, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  if (!IsWindowVisible(w) || ClassOf(w) != search->window_class) {
    return TRUE;
  }
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (search->pid != 0 && pid != search->pid) {
    return TRUE;
  }
  RECT r{};
  GetWindowRect(w, &r);
  if (search->width >= 0 &&
      (r.right - r.left != search->width || r.bottom - r.top != search->height)) {
    return TRUE;
  }
  search->found = w;
  return FALSE;
}

HWND FindWindowOf(const std::wstring& window_class, DWORD pid, int width, int height) {
  WindowSearch search{window_class, pid, width, height};
  EnumWindows(FindTop, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The visible window of `window_class` in any process, and that process in `pid`; null
// (said on stderr) when there is none.
HWND VisibleWindowOf(const std::wstring& window_class, DWORD* pid) {
  HWND window = FindWindowOf(window_class, 0, -1, -1);
  if (window == nullptr) {
    std::fprintf(stderr, "probe: no visible window of that class\n");
    return nullptr;
  }
  *pid = 0;
  GetWindowThreadProcessId(window, pid);
  return window;
}

COLORREF ScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  const COLORREF c = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return c;
}

BOOL CALLBACK AppendStatic(HWND child, LPARAM param) {
  if (ClassOf(child) == L"Static") {
    wchar_t buf[512];
    buf[0] = 0;
    GetWindowTextW(child, buf, 512);
    if (buf[0] != 0) {
      *reinterpret_cast<std::wstring*>(param) += buf;
    }
  }
  return TRUE;
}

std::wstring MessageBoxText(HWND box) {
  std::wstring text;
  EnumChildWindows(box, AppendStatic, reinterpret_cast<LPARAM>(&text));
  for (wchar_t& c : text) {
    if (c == L'\t' || c == L'\r' || c == L'\n') {
      c = L' ';
    }
  }
  return text;
}

int Launch(int argc, wchar_t** argv) {
  if (argc < 9) {
    return 2;
  }
  const std::wstring exe = argv[2];
  const std::wstring window_class = argv[3];
  const int width = _wtoi(argv[4]);
  const int height = _wtoi(argv[5]);
  const int px = _wtoi(argv[6]);
  const int py = _wtoi(argv[7]);
  const unsigned long rgb = std::wcstoul(argv[8], nullptr, 16);
  const COLORREF want = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  const double timeout_ms = (argc > 9 ? _wtof(argv[9]) : 30.0) * 1000.0;

  std::wstring folder = exe;
  const std::size_t slash = folder.find_last_of(L"\\/");
  folder = slash == std::wstring::npos ? L"." : folder.substr(0, slash);
  std::wstring command = L"\"" + exe + L"\"";
  if (argc > 10) {
    command += L" ";
    command += argv[10];
  }

  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  const double t0 = Now();
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &process)) {
    std::fprintf(stderr, "probe: cannot start the program (%lu)\n", GetLastError());
    return 1;
  }
  double visible = -1;
  double drawn = -1;
  HWND window = nullptr;
  while (Now() - t0 < timeout_ms) {
    if (window == nullptr) {
      window = FindWindowOf(window_class, process.dwProcessId, width, height);
      if (window != nullptr) {
        visible = Now() - t0;
      }
    }
    if (window != nullptr) {
      RECT r{};
      GetWindowRect(window, &r);
      if (ScreenPixel(r.left + px, r.top + py) == want) {
        drawn = Now() - t0;
        break;
      }
    }
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
      break;
    }
  }
  std::printf("pid\t%lu\thwnd\t0x%lx\tvisible_ms\t%.1f\tdrawn_ms\t%.1f\n", process.dwProcessId,
              static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)), visible, drawn);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return window != nullptr ? 0 : 1;
}

void SendMouse(DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

int ClickWait(int argc, wchar_t** argv) {
  if (argc < 5) {
    return 2;
  }
  const std::wstring window_class = argv[2];
  const int px = _wtoi(argv[3]);
  const int py = _wtoi(argv[4]);
  const double timeout_ms = (argc > 5 ? _wtof(argv[5]) : 60.0) * 1000.0;
  DWORD pid = 0;
  HWND window = VisibleWindowOf(window_class, &pid);
  if (window == nullptr) {
    return 1;
  }
  RECT r{};
  GetWindowRect(window, &r);
  // The pointer moves first and rests, so the hover redraw is not part of the figure.
  SetCursorPos(r.left + px, r.top + py);
  Sleep(300);
  const double click_unix = UnixNow();
  const double t0 = Now();
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  SendMouse(MOUSEEVENTF_LEFTUP);
  HWND box = nullptr;
  while (Now() - t0 < timeout_ms) {
    box = FindWindowOf(L"#32770", pid, -1, -1);
    if (box != nullptr) {
      break;
    }
    Sleep(1);
  }
  const double elapsed = Now() - t0;
  if (box == nullptr) {
    std::printf("box_ms\t-1\ttext\t\n");
    return 1;
  }
  std::printf("box_ms\t%.1f\tclick_unix\t%.6f\ttext\t", elapsed, click_unix);
  // The box may still be filling its texts when first seen.
  Sleep(50);
  Print(MessageBoxText(box));
  std::printf("\n");
  return 0;
}

int Run(int argc, wchar_t** argv) {
  if (argc < 3) {
    return 2;
  }
  // The program's command line: everything after "run", as given.
  std::wstring command;
  for (int i = 2; i < argc; ++i) {
    if (i > 2) {
      command += L" ";
    }
    const std::wstring arg = argv[i];
    command += arg.find(L' ') == std::wstring::npos ? arg : L"\"" + arg + L"\"";
  }
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  const double t0 = Now();
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "probe: cannot start the program (%lu)\n", GetLastError());
    return 1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  const double elapsed = Now() - t0;
  DWORD rc = 0;
  GetExitCodeProcess(process.hProcess, &rc);
  std::printf("ms\t%.1f\trc\t%lu\n", elapsed, rc);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}

DWORD WINAPI ShowBox(LPVOID) {
  MessageBoxW(nullptr, L"bench", L"bench", MB_OK | MB_TASKMODAL);
  return 0;
}

int MsgboxLatency() {
  const double t0 = Now();
  HANDLE thread = CreateThread(nullptr, 0, ShowBox, nullptr, 0, nullptr);
  HWND box = nullptr;
  while (box == nullptr && Now() - t0 < 10000) {
    box = FindWindowOf(L"#32770", GetCurrentProcessId(), -1, -1);
    if (box == nullptr) {
      Sleep(1);
    }
  }
  const double elapsed = Now() - t0;
  std::printf("box_ms\t%.1f\n", box != nullptr ? elapsed : -1.0);
  if (box != nullptr) {
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  WaitForSingleObject(thread, 5000);
  return box != nullptr ? 0 : 1;
}

int Quit(const std::wstring& window_class) {
  DWORD pid = 0;
  HWND window = VisibleWindowOf(window_class, &pid);
  if (window == nullptr) {
    return 1;
  }
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  for (int i = 0; i < 500; ++i) {
    HWND box = FindWindowOf(L"#32770", pid, -1, -1);
    if (box == nullptr) {
      break;
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Sleep(10);
  }
  PostMessageW(window, WM_CLOSE, 0, 0);
  DWORD rc = STILL_ACTIVE;
  if (process != nullptr) {
    WaitForSingleObject(process, 10000);
    GetExitCodeProcess(process, &rc);
    CloseHandle(process);
  }
  std::printf("rc\t%ld\n", static_cast<long>(rc));
  return rc == STILL_ACTIVE ? 1 : 0;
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
  } else if (command == L"launch") {
    rc = Launch(argc, argv);
  } else if (command == L"click-wait") {
    rc = ClickWait(argc, argv);
  } else if (command == L"run") {
    rc = Run(argc, argv);
  } else if (command == L"msgbox-latency" && argc == 2) {
    rc = MsgboxLatency();
  } else if (command == L"quit" && argc == 3) {
    rc = Quit(argv[2]);
  } else if (command == L"noop" && argc == 2) {
    rc = 0;
  } else if (command == L"pixel" && argc == 4) {
    const COLORREF c = ScreenPixel(_wtoi(argv[2]), _wtoi(argv[3]));
    std::printf("%u %u %u\n", GetRValue(c), GetGValue(c), GetBValue(c));
    rc = 0;
  } else if (command == L"frame" && argc == 3) {
    rc = Frame(HandleArg(argv[2]));
  } else if (command == L"restore" && argc == 3) {
    rc = Restore(HandleArg(argv[2]));
  }
  if (rc == 2) {
    std::fprintf(
        stderr,
        "usage: probe windows | click <text> | close <hwnd> | link <file.lnk> | acp\n"
        "       probe launch | click-wait | run | msgbox-latency | quit | noop | pixel ...\n"
        "       probe frame <hwnd> | restore <hwnd>\n");
  }
  std::fflush(stdout);
  return rc;
}
