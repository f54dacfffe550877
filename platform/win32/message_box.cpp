#include "platform/win32/message_box.h"

#include <windows.h>

namespace kv {

unsigned MessageBoxStyle(int flags) {
  unsigned style = static_cast<unsigned>(flags);
  if ((style & MB_SYSTEMMODAL) == 0) {
    style |= MB_TASKMODAL;
  }
  return style;
}

int MessageBoxResultFromId(int id) {
  // IDOK (1) to IDNO (7) are consecutive and in the order of the results.
  if (id < IDOK || id > IDNO) {
    return -1;
  }
  return id - IDOK;
}

int ShowMessageBox(const char* content, int flags, const char* caption) {
  const int id = MessageBoxA(nullptr, content != nullptr ? content : "",
                             caption != nullptr ? caption : kDefaultMessageBoxCaption,
                             MessageBoxStyle(flags));
  return MessageBoxResultFromId(id);
}

}  // namespace kv
