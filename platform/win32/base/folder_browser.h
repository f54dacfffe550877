// The OS-interface folder browser: the shell's SHBrowseForFolderW, modal over the
// program's windows. Its texts are code page 936 bytes on every system, converted at the
// shell's wide functions. Needs COM (OLE) initialised on the calling thread, which must be the
// thread that owns the program's windows, and a display.
#pragma once

#include <cstddef>

#include "platform/text.h"

namespace kv {

// Shows the folder browser with `prompt` above the tree (null: none), an edit box, files
// listed too only when `include_files`, the whole shell namespace from the desktop down
// and nothing preselected. Its owner is the thread's active window (none when there is
// none). While it is open every top-level window of the thread is disabled; afterwards
// each gets its former enabled state back, then the former foreground and active windows
// get the foreground and the activation back, each only if it still exists.
// Returns the chosen item's file-system path (no closing backslash except at a drive
// root) as FolderFromShellPath gives it, or the null text on cancel and for an item with
// no file-system path.
Text BrowseForFolder(const char* prompt, bool include_files);

// The shell's wide path in `buffer` (`capacity` characters) as the browser's result: the
// null text when the buffer holds no terminating NUL, for an empty path, for a character
// that code page 936 lacks, and when the code page 936 path does not fit in 260 bytes with
// its closing zero. A path is never cut, so it never ends inside a double-byte character.
Text FolderFromShellPath(const wchar_t* buffer, std::size_t capacity);

}  // namespace kv
