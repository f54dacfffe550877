// The OS-interface folder browser: the shell's SHBrowseForFolderA, modal over the
// program's windows. Needs COM (OLE) initialised on the calling thread, which must be the
// thread that owns the program's windows, and a display.
#pragma once

#include "platform/text.h"

namespace kv {

// Shows the folder browser with `prompt` above the tree (null: none), an edit box, files
// listed too only when `include_files`, the whole shell namespace from the desktop down
// and nothing preselected. Its owner is the thread's active window (none when there is
// none). While it is open every top-level window of the thread is disabled; afterwards
// each gets its former enabled state back, then the former foreground and active windows
// get the foreground and the activation back, each only if it still exists.
// Returns the chosen item's file-system path, fetched into 260 bytes (no closing
// backslash except at a drive root), or the null text on cancel, for an item with no
// file-system path and for an empty path.
Text BrowseForFolder(const char* prompt, bool include_files);

}  // namespace kv
