// The OS-interface operations on the shell: special folder paths and shell links. Texts are
// code page 936 bytes on every system; they meet the shell's wide functions converted from
// and to code page 936, never through the system's ANSI code page.
#pragma once

#include <string>

#include "platform/text.h"

namespace kv {

// The path of special folder `code` (3: the desktop directory, CSIDL_DESKTOPDIRECTORY)
// ending in a backslash, which is added when the shell gives the path without one. The
// path must fit in 260 bytes with its zero in code page 936 before the backslash is added.
// The empty text for any other code, when the shell cannot give the path, when that path
// does not fit and when it holds a character that code page 936 lacks. No COM needed.
Text GetSpecialFolder(int code);

// Saves a shell link to `target` through IShellLinkW and IPersistFile. Needs COM (OLE)
// initialised on the calling thread; without it the result is false. The link file is
// `link` + ".lnk" when `link` holds no "." anywhere, else `link` unchanged; that name
// must fit in 260 bytes with its closing zero (so `link` may hold at most 255 bytes when
// ".lnk" is appended, 259 otherwise), and a longer one is refused with false before
// anything is made. Show command 5 (SW_SHOW). `description`, `arguments` and `working_dir` are set
// only when not null. False for a null `link` or `target`, when a text given holds a byte
// sequence that code page 936 does not define, and when any shell call fails.
bool CreateShortcut(const char* link,
                    const char* target,
                    const char* description,
                    const char* arguments,
                    const char* working_dir);

// Whether `path`'s last character (in code page 936, so a double-byte character whose
// trail byte is 0x5C does not count) is a backslash.
bool EndsWithBackslash(const std::string& path);
// The link file's name for `link` as CreateShortcut saves it, or false when it does not
// fit in 260 bytes with its zero.
bool ShortcutFileName(const char* link, std::string* file_name);

}  // namespace kv
