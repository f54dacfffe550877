#include "platform/win32/base/message_box.h"

#include <windows.h>

#include <string>

#include "platform/win32/base/text_convert.h"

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

void DiscardQueuedInput() {
  // A PeekMessage also takes in the input that the system holds for the thread but has not
  // queued yet, so each range is emptied until nothing is left.
  static const struct {
    UINT first;
    UINT last;
  } ranges[] = {
      {WM_KEYFIRST, WM_KEYLAST},
      {WM_MOUSEFIRST, WM_MOUSELAST},
      {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK},
  };
  for (const auto& range : ranges) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, range.first, range.last, PM_REMOVE)) {
    }
  }
}

int ShowMessageBox(const char* content, int flags, const char* caption) {
  // Shown texts: a byte sequence code page 936 does not define still shows, as U+FFFD.
  const std::wstring text = WideFromAnsi(content != nullptr ? content : "", kTextCodePage);
  const std::wstring title =
      WideFromAnsi(caption != nullptr ? caption : kDefaultMessageBoxCaption, kTextCodePage);
  DiscardQueuedInput();
  const int id = MessageBoxW(nullptr, text.c_str(), title.c_str(), MessageBoxStyle(flags));
  return MessageBoxResultFromId(id);
}

}  // namespace kv
