#include "platform/win32/runtime/runtime_state.h"

#include "platform/win32/runtime/loaded_window.h"

namespace kv {

RuntimeState& TheRuntimeState() {
  static RuntimeState state;
  return state;
}

void SetRoutineResolver(RoutineResolver resolver) { TheRuntimeState().resolver = resolver; }

}  // namespace kv
