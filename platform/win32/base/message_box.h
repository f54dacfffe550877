// The runtime's message box on user32. The texts are code page 936 bytes on every system;
// they go to MessageBoxW converted from code page 936, whatever the system's ANSI code
// page. Needs a display; no COM.
#pragma once

namespace kv {

// The default caption "信息：" in code page 936.
inline constexpr char kDefaultMessageBoxCaption[] = "\xD0\xC5\xCF\xA2\xA3\xBA";

// Shows `content` (null: no text) under `caption` (null: the default caption) with the
// button and icon `flags` of MessageBoxW, without an owner window and task-modal unless
// `flags` asks for a system-modal box. Keyboard and mouse input already queued for the
// thread's windows (keys pressed while an install ran) is dropped first, so that it cannot
// close the box unseen. Returns when the box is dismissed, with the button as
// MessageBoxResult: OK 0, Cancel 1, Abort 2, Retry 3, Ignore 4, Yes 5, No 6; -1 when the
// box could not be shown or closed with any other code.
int ShowMessageBox(const char* content, int flags, const char* caption);

// Removes the keyboard and mouse messages queued for the calling thread's windows.
void DiscardQueuedInput();

// The MessageBoxW style for `flags`: MB_TASKMODAL added unless MB_SYSTEMMODAL is given.
unsigned MessageBoxStyle(int flags);
// A MessageBoxW button code (IDOK 1 .. IDNO 7) as MessageBoxResult, -1 for any other.
int MessageBoxResultFromId(int id);

}  // namespace kv
