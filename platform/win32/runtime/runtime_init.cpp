// RuntimeInit and RuntimeAddAtExit: what the program's start asks of the runtime.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/app_runtime.h"
#include "platform/win32/runtime/program_image.h"
#include "platform/win32/runtime/runtime_error.h"
#include "platform/win32/runtime/runtime_state.h"
#include "platform/win32/runtime/support_libraries.h"
#include "platform/win32/runtime/win32_runtime.h"

namespace kv {
namespace {

const wchar_t kOwnerClass[] = L"KvRuntimeOwner";

// The program's folder: its full path cut before the last backslash. Wide text, so a
// code page 936 trail byte of 0x5C is never taken for a backslash.
void SetCurrentDirectoryToProgramFolder() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) {
      return;
    }
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    if (path.size() >= 32768) {
      return;
    }
    path.resize(path.size() * 2);
  }
  auto slash = std::find(path.rbegin(), path.rend(), L'\\');
  if (slash == path.rend()) {
    return;
  }
  path.erase(std::prev(slash.base()), path.end());
  if (path.empty() || path.back() == L':') {
    path.push_back(L'\\');  // a drive root keeps its backslash
  }
  path.push_back(L'\0');
  SetCurrentDirectoryW(path.data());
}

HWND CreateOwnerWindow(HINSTANCE instance) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = instance;
  wc.lpszClassName = kOwnerClass;
  RegisterClassExW(&wc);
  return CreateWindowExW(0, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                         nullptr);
}

void ResolveBindings(RuntimeState& state) {
  state.bindings.clear();
  for (const WindowRecord& window : state.window_template->windows) {
    for (const UnitRecord& item : window.items) {
      auto& list = state.bindings[{window.id, item.id}];
      for (const EventBinding& b : item.bindings) {
        Routine routine = nullptr;
        if (b.routine_ref != -1 && state.resolver != nullptr) {
          routine = state.resolver(b.routine_ref);
        }
        list.push_back(RuntimeState::Bound{b.event, b.routine_ref, routine});
      }
    }
  }
}

}  // namespace

void RuntimeInit() {
  RuntimeState& state = TheRuntimeState();
  state.instance = GetModuleHandleW(nullptr);
  SetCurrentRuntime(&TheWin32Runtime());
  state.ole.Start();
  SetCurrentDirectoryToProgramFolder();
  state.owner.Reset(CreateOwnerWindow(state.instance));

  const ProgramHeader& header = TheProgramHeader();
  // Every address and length in the header is checked before anything is read through it.
  if (!ProgramHeaderFitsImage(header)) {
    RaiseRuntimeError(0, kErrTemplateSegment);
  }
  AttachSupportLibraries(header);

  state.icon_big.Reset(static_cast<HICON>(
      LoadImageW(state.instance, L"DEFAULT_ICON", IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR)));
  state.icon_small.Reset(static_cast<HICON>(
      LoadImageW(state.instance, L"DEFAULT_ICON", IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR)));

  // No template stored (length 0): the program has no windows.
  if (header.template_length == 0) {
    state.window_template = WindowTemplate{};
  } else {
    Decoded<WindowTemplate> load = LoadWindowTemplate(TemplateSegment(header));
    if (!load) {
      RaiseRuntimeError(0, kErrTemplateSegment);
    }
    state.window_template = std::move(*load);
  }
  ResolveBindings(state);
}

void RuntimeAddAtExit(Routine routine) {
  std::vector<Routine>& list = TheRuntimeState().at_exit;
  if (routine != nullptr && std::find(list.begin(), list.end(), routine) == list.end()) {
    list.push_back(routine);
  }
}

}  // namespace kv
