#include "platform/win32/program_image.h"

extern "C" const kv::ProgramHeader kv_program_header;

namespace kv {
namespace {

template <typename T>
T* FromWord(std::uint32_t word) {
  return reinterpret_cast<T*>(static_cast<std::uintptr_t>(word));
}

}  // namespace

const ProgramHeader& TheProgramHeader() { return kv_program_header; }

std::span<const SupportLibrary> SupportLibraries(const ProgramHeader& header) {
  return {FromWord<const SupportLibrary>(header.library_table), header.library_count};
}

const char* SupportLibraryName(const SupportLibrary& library) {
  return FromWord<const char>(library.name);
}

void SetSupportNotifyRoutine(const SupportLibrary& library, SupportNotifyRoutine routine) {
  *FromWord<SupportNotifyRoutine>(library.notify_slot) = routine;
}

SupportNotifyRoutine SupportNotifyRoutineOf(const SupportLibrary& library) {
  return *FromWord<SupportNotifyRoutine>(library.notify_slot);
}

}  // namespace kv
