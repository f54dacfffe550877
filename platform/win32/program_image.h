// The program header in the loaded image (symbol kv_program_header, embedded with the
// window template and the constants segment by the build) and its support-library table.
// Reading them needs nothing: they are read-only data of the executable.
#pragma once

#include <cstdint>
#include <span>

#include "platform/program_header.h"

namespace kv {

// The runtime's notification routine that every support library is handed at start.
using SupportNotifyRoutine = std::int32_t (*)(std::int32_t message, std::int32_t arg1,
                                              std::int32_t arg2);

// One entry of the support-library table. Both words are absolute addresses.
struct SupportLibrary {
  std::uint32_t name;         // the library's NUL-terminated ASCII name
  std::uint32_t notify_slot;  // a writable word that receives the notification routine
};
static_assert(sizeof(SupportLibrary) == 8);

// The header of the running program.
const ProgramHeader& TheProgramHeader();

// The table that `header` names (words 7 and 8).
std::span<const SupportLibrary> SupportLibraries(const ProgramHeader& header);
const char* SupportLibraryName(const SupportLibrary& library);
// Hands `routine` to `library` (stores it in its slot) and reads it back.
void SetSupportNotifyRoutine(const SupportLibrary& library, SupportNotifyRoutine routine);
SupportNotifyRoutine SupportNotifyRoutineOf(const SupportLibrary& library);

}  // namespace kv
