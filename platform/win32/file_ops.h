// The runtime's file, folder and sleep operations on kernel32. Paths are code page 936
// bytes on every system, converted to the wide functions' UTF-16; a byte sequence that
// code page 936 does not define names no file, nor does a path of more than 259
// characters (MAX_PATH with the zero). A relative path resolves against the current
// directory. None of them needs COM or a window.
#pragma once

#include <cstdint>

namespace kv {

// True when a directory search (FindFirstFileW) for `path` finds an entry: a file or a
// folder alike. False for a null path and whenever the search finds nothing.
bool FileExists(const char* path);

// Creates the one folder `path` names (CreateDirectoryW); no missing parent is made.
// False when it cannot be created, when it exists already, and for a null path.
bool MakeDirectory(const char* path);

// Writes the content of the PayloadBlock at `block` (32-bit marker, 32-bit signed length
// n, then n bytes) to `path`: the file is created or truncated, opened for writing with
// no sharing, and the n bytes go out in one WriteFile straight from the block, with no
// copy. A length of 0 or less writes nothing but still leaves the file created or
// emptied. No folder is made.
// False on any failure: a null or empty path or block, a read-only target (refused even
// where the file system would let the process open it, as Wine does for root), a file
// that another handle holds open, a missing folder, a short write. A file truncated or
// partly written before the failure stays as it is.
bool WriteBytesToFile(const char* path, const std::uint8_t* block);

// Sleeps for `ms` milliseconds; a negative count sleeps 0.
void SleepMs(int ms);

}  // namespace kv
