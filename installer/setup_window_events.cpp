#include "installer/routines.h"

namespace kv {

// Bound to the window's own event 0, raised once after the window is created.
void OnSetupWindowEvent() {}

}  // namespace kv
