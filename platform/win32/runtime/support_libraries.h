// The program's three support libraries (the runtime's core, its OS-interface library
// and the control pack), named by the program header's table. At start each is handed
// the runtime's notification routine (the control pack also the runtime's GDI+ session);
// at the end each gives it back, and the control pack releases its pictures and fonts and
// GDI+.
#pragma once

#include <cstdint>

#include "platform/program_header.h"

namespace kv {

// The runtime's notification routine as the libraries call it.
std::int32_t RuntimeNotify(std::int32_t message, std::int32_t arg1, std::int32_t arg2);

void AttachSupportLibraries(const ProgramHeader& header);
// Takes the notification routine back from every attached library and forgets them, then
// ends the control pack's graphics.
void DetachSupportLibraries();

}  // namespace kv
