// ProgramHeader: the small table at the start of the program's read-only data from which
// the runtime starts the program. All words are 32-bit; addresses are absolute in the
// loaded image. Word 5 and word 6 (1-based) name the constants segment.
#pragma once

#include <cstdint>
#include <span>

namespace kv {

struct ProgramHeader {
  std::uint32_t magic;             // 1: kProgramHeaderMagic
  std::uint32_t code_base;         // 2: start of the program's code
  std::uint32_t template_start;    // 3: window-template segment
  std::uint32_t template_length;   // 4: its length; 0 means no template
  std::uint32_t constants_start;   // 5: constants segment
  std::uint32_t constants_length;  // 6: its length
  std::uint32_t library_table;     // 7: support-library table (array of SupportLibrary)
  std::uint32_t library_count;     // 8: entries in it
};
static_assert(sizeof(ProgramHeader) == 32);

inline constexpr std::uint32_t kProgramHeaderMagic = 0x4850564B;  // "KVPH"

inline std::span<const std::uint8_t> TemplateSegment(const ProgramHeader& h) {
  return {reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(h.template_start)),
          h.template_length};
}
inline std::span<const std::uint8_t> ConstantsSegment(const ProgramHeader& h) {
  return {reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(h.constants_start)),
          h.constants_length};
}

}  // namespace kv
