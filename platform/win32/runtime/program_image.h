// The program header in the loaded image (symbol kv_program_header, embedded with the
// window template and the constants segment by the build) and its support-library table.
// Reading them needs nothing: they are read-only data of the executable.
#pragma once

#include <cstdint>
#include <span>

#include "platform/program_header.h"

namespace kv {

// The runtime's notification routine that every support library is handed at start.
using SupportNotifyRoutine = std::int32_t (*)(std::int32_t message,
                                              std::int32_t arg1,
                                              std::int32_t arg2);

// One entry of the support-library table. Both words are absolute addresses.
struct SupportLibrary {
  std::uint32_t name;         // the library's NUL-terminated ASCII name
  std::uint32_t notify_slot;  // a writable word that receives the notification routine
};
static_assert(sizeof(SupportLibrary) == 8);

// The header of the running program.
const ProgramHeader& TheProgramHeader();

// True when `header` can be used: its magic is kProgramHeaderMagic and every address and
// length in it lies inside the sections of the program's loaded image (its PE headers
// give them), so nothing the runtime reads or writes through it can fault:
//   - the code base in an executable section;
//   - the template (when its length is not 0) and the constants segment, each whole
//     inside one readable section;
//   - the support-library table, 4-aligned, its count of entries whole inside one
//     readable section; each entry's name a NUL-terminated text inside a readable
//     section, and its notification slot a 4-aligned word inside a writable one.
// A flipped bit that still leaves every range inside the image passes: the reads then
// stay bounded by the template reader and the constants access.
bool ProgramHeaderFitsImage(const ProgramHeader& header);

// The table that `header` names (words 7 and 8). Only for a header that fits the image.
std::span<const SupportLibrary> SupportLibraries(const ProgramHeader& header);
const char* SupportLibraryName(const SupportLibrary& library);
// Hands `routine` to `library` (stores it in its slot) and reads it back.
void SetSupportNotifyRoutine(const SupportLibrary& library, SupportNotifyRoutine routine);
SupportNotifyRoutine SupportNotifyRoutineOf(const SupportLibrary& library);

}  // namespace kv
