#include "installer/routines.h"

namespace kv {
namespace {
// Order is the stored reference: keep it in step with RoutineRef.
constexpr Routine kRoutines[] = {
    OnSetupWindowEvent,   OnQuickInstallClick, OnInstallClick,
    OnCustomInstallClick, OnAgreeChanged,      OnBrowseClick,
};
}  // namespace

Routine ResolveRoutine(std::int32_t ref) {
  if (ref < 0 || static_cast<std::uint32_t>(ref) >= std::size(kRoutines)) {
    return nullptr;
  }
  return kRoutines[ref];
}

}  // namespace kv
