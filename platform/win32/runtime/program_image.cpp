#include "platform/win32/runtime/program_image.h"

#include <windows.h>

#include <cstring>

extern "C" const kv::ProgramHeader kv_program_header;

namespace kv {
namespace {

template <typename T>
T* FromWord(std::uint32_t word) {
  return reinterpret_cast<T*>(static_cast<std::uintptr_t>(word));
}

// The sections of the process's own image as the loader mapped them.
class ImageSections {
 public:
  ImageSections() {
    const auto* base = reinterpret_cast<const std::uint8_t*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    base_ = reinterpret_cast<std::uintptr_t>(base);
    first_ = IMAGE_FIRST_SECTION(nt);
    count_ = nt->FileHeader.NumberOfSections;
  }

  // True when [address, address + length) lies whole inside one section that has every
  // characteristic in `need`; a length of 0 needs the address inside or at the section's
  // end.
  bool Holds(std::uint32_t address, std::uint32_t length, DWORD need) const {
    for (WORD i = 0; i < count_; ++i) {
      const IMAGE_SECTION_HEADER& s = first_[i];
      if ((s.Characteristics & need) != need) {
        continue;
      }
      const std::uintptr_t start = base_ + s.VirtualAddress;
      const std::uintptr_t size = s.Misc.VirtualSize != 0 ? s.Misc.VirtualSize : s.SizeOfRawData;
      // Differences only, so that no sum can wrap.
      if (address >= start && address - start <= size && length <= size - (address - start)) {
        return true;
      }
    }
    return false;
  }

  // True when a NUL-terminated text starts at `address` and ends inside the same readable
  // section.
  bool HoldsText(std::uint32_t address) const {
    for (WORD i = 0; i < count_; ++i) {
      const IMAGE_SECTION_HEADER& s = first_[i];
      const std::uintptr_t start = base_ + s.VirtualAddress;
      const std::uintptr_t size = s.Misc.VirtualSize != 0 ? s.Misc.VirtualSize : s.SizeOfRawData;
      if ((s.Characteristics & IMAGE_SCN_MEM_READ) != 0 && address >= start &&
          address - start < size) {
        return std::memchr(FromWord<const void>(address), 0, size - (address - start)) != nullptr;
      }
    }
    return false;
  }

 private:
  std::uintptr_t base_ = 0;
  const IMAGE_SECTION_HEADER* first_ = nullptr;
  WORD count_ = 0;
};

bool Aligned(std::uint32_t address) { return address % 4 == 0; }

}  // namespace

const ProgramHeader& TheProgramHeader() { return kv_program_header; }

bool ProgramHeaderFitsImage(const ProgramHeader& header) {
  if (header.magic != kProgramHeaderMagic) {
    return false;
  }
  const ImageSections image;
  if (!image.Holds(header.code_base, 1, IMAGE_SCN_MEM_EXECUTE)) {
    return false;
  }
  if (header.template_length != 0 &&
      !image.Holds(header.template_start, header.template_length, IMAGE_SCN_MEM_READ)) {
    return false;
  }
  if (!image.Holds(header.constants_start, header.constants_length, IMAGE_SCN_MEM_READ)) {
    return false;
  }
  // The count is checked against the table's room before it is multiplied.
  constexpr std::uint32_t kEntry = sizeof(SupportLibrary);
  if (!Aligned(header.library_table) || header.library_count > UINT32_MAX / kEntry ||
      !image.Holds(header.library_table, header.library_count * kEntry, IMAGE_SCN_MEM_READ)) {
    return false;
  }
  for (const SupportLibrary& library : SupportLibraries(header)) {
    if (!image.HoldsText(library.name) || !Aligned(library.notify_slot) ||
        !image.Holds(library.notify_slot, sizeof(SupportNotifyRoutine),
                     IMAGE_SCN_MEM_READ | IMAGE_SCN_MEM_WRITE)) {
      return false;
    }
  }
  return true;
}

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
