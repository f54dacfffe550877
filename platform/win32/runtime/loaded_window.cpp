#include "platform/win32/runtime/loaded_window.h"

#include <map>

#include "platform/app_runtime.h"
#include "platform/hit_test.h"
#include "platform/unit_types.h"
#include "platform/win32/runtime/call_trace.h"
#include "platform/win32/controls/unit_factory.h"
#include "platform/win32/runtime/runtime_error.h"
#include "platform/win32/runtime/runtime_state.h"

namespace kv {
namespace {

// Units are the items after the window's own; menu items (0x26xxxxxx) are not units.
bool IsMenuItem(std::uint32_t id) { return (id >> 24) == 0x26; }

}  // namespace

std::unique_ptr<LoadedWindow> LoadedWindow::Create(const WindowRecord& record,
                                                   HINSTANCE instance,
                                                   HWND owner) {
  if (record.items.empty() || record.items[0].type_word != kTypeWordWindow) {
    return nullptr;
  }
  const UnitRecord& own = record.items[0];
  if (own.width <= 0 || own.height <= 0 || own.width > 16384 || own.height > 16384) {
    return nullptr;
  }
  RuntimeState& state = TheRuntimeState();
  const bool held = state.events_held;
  state.events_held = true;

  std::unique_ptr<LoadedWindow> window(new LoadedWindow(record.id));
  LoadedWindow* self = window.get();
  HostCallbacks callbacks;
  const WindowId id = record.id;
  callbacks.unit_event = [id](UnitId unit, int event) { DispatchEvent(id, unit, event); };
  callbacks.close_request = [self] { self->OnClose(); };
  callbacks.destroyed = [self] { self->OnDestroyed(); };
  window->host_ = std::make_unique<HostWindow>(record.id, own.width, own.height, callbacks);

  // Start position: centred on the screen, whatever the stored left and top.
  const int x = (GetSystemMetrics(SM_CXSCREEN) - own.width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - own.height) / 2;
  bool ok = HostWindow::RegisterClassOnce(instance, state.icon_big.get(), state.icon_small.get()) &&
            window->host_->Create(instance, x, y, owner);

  std::vector<const UnitRecord*> units;
  std::vector<StackItem> stack;
  for (std::size_t i = 1; ok && i < record.items.size(); ++i) {
    if (IsMenuItem(record.items[i].id)) {
      continue;
    }
    units.push_back(&record.items[i]);
    stack.push_back(StackItem{record.items[i].id, record.items[i].parent});
  }
  std::map<std::uint32_t, int> host_index;
  if (ok) {
    for (int index : PaintOrder(stack)) {
      const UnitRecord& u = *units[static_cast<std::size_t>(index)];
      std::unique_ptr<Unit> unit = CreatePackUnit(
          u.type_word, u.id, HitRect{u.left, u.top, u.width, u.height}, u.property_data);
      if (!unit) {
        ok = false;
        break;
      }
      auto parent = host_index.find(u.parent);
      host_index[u.id] =
          window->host_->AddUnit(std::move(unit), parent != host_index.end() ? parent->second : -1);
    }
  }
  state.events_held = held;
  if (!ok) {
    // Destroying a half-made window must not end the loop or raise anything.
    window->host_->Destroy();
    return nullptr;
  }
  return window;
}

LoadedWindow::~LoadedWindow() {
  if (host_) {
    host_->Destroy();
  }
}

void LoadedWindow::OnClose() {
  // The close request: events 12 and 1, then the window goes with its units. A routine
  // bound to either has no result here, so nothing keeps the window open.
  DispatchEvent(id_, 0, 12);
  if (alive()) {
    DispatchEvent(id_, 0, 1);
  }
  if (alive()) {
    host_->Destroy();
  }
}

void LoadedWindow::OnDestroyed() {
  RuntimeState& state = TheRuntimeState();
  if (state.loop_entered && !AnyWindowAlive()) {
    PostQuitMessage(0);
  }
}

LoadedWindow* FindLoadedWindow(WindowId id) {
  for (auto& w : TheRuntimeState().windows) {
    if (w->id() == id && w->alive()) {
      return w.get();
    }
  }
  return nullptr;
}

bool AnyWindowAlive() {
  for (auto& w : TheRuntimeState().windows) {
    if (w->alive()) {
      return true;
    }
  }
  return false;
}

void DispatchEvent(WindowId window, std::uint32_t item, std::int32_t event) {
  RuntimeState& state = TheRuntimeState();
  if (state.events_held) {
    return;  // dropped, not deferred
  }
  if (!state.window_template) {
    RaiseRuntimeError(0, kErrEventWindow);
  }
  const WindowRecord* record = state.window_template->FindWindowRecord(window);
  if (record == nullptr) {
    RaiseRuntimeError(0, kErrEventWindow);
  }
  const UnitRecord* unit = state.window_template->FindItem(window, item);
  if (unit == nullptr) {
    RaiseRuntimeError(0, kErrEventUnit);
  }
  const UnitType type = UnitTypeFromWord(unit->type_word);
  if (type == UnitType::kUnknown) {
    RaiseRuntimeError(0, kErrEventUnitType);
  }
  // Another item's bindings may stand for this one's.
  const UnitRecord* source = unit;
  if (unit->binding_source != 0) {
    source = state.window_template->FindItem(window, unit->binding_source);
    if (source == nullptr) {
      RaiseRuntimeError(0, kErrEventUnit);
    }
  }
  auto it = state.bindings.find({window, source->id});
  if (it == state.bindings.end()) {
    return;
  }
  for (const RuntimeState::Bound& bound : it->second) {
    if (bound.event != event) {
      continue;
    }
    if (bound.routine != nullptr) {
      state.current_window = window;
      state.current_unit = unit->id;
      TraceEventCall(window, unit->id, event, bound.ref);
      bound.routine();
    }
    return;  // the first binding of the event decides
  }
}

}  // namespace kv
