// The runtime's file, folder and sleep operations on kernel32. Paths are code page 936
// bytes on every system, converted to the wide functions' UTF-16; a byte sequence that
// code page 936 does not define names no file, nor does a path of more than 259
// characters (MAX_PATH with the zero). A relative path resolves against the current
// directory. None of them needs COM or a window.
#pragma once

#include <cstdint>
#include <span>

namespace kv {

// True when a directory search (FindFirstFileW) for `path` finds an entry: a file or a
// folder alike. False for a null path and whenever the search finds nothing.
bool FileExists(const char* path);

// Creates the one folder `path` names (CreateDirectoryW); no missing parent is made.
// False when it cannot be created, when it exists already, and for a null path.
bool MakeDirectory(const char* path);

// Puts the content of the PayloadBlock `block` (32-bit marker, 32-bit signed length n,
// then n bytes) into the file `path` (code page 936) so that an end at any moment leaves
// under that name either what was there before or the whole new content:
//   - the n bytes go into a new file of its own name in the same folder (CREATE_NEW, no
//     sharing), in one WriteFile straight from the block, and are flushed;
//   - that file is then moved over `path` in one step (MoveFileExW, replacing).
// What stood under the name is replaced, never written through: a symbolic or hard link
// there is replaced by the new file and what it pointed at stays as it was. A length of 0
// or less writes no byte and still leaves an empty file. No folder is made.
// True only when `path` then holds exactly the n bytes. False on any failure, with the
// earlier file untouched and the new file removed: a null or empty path, one that code
// page 936 does not define or whose full form has MAX_PATH characters or more (as Windows
// refuses it), a block shorter than its two words or whose length runs past it, a
// read-only target (refused even where the file system would let the process
// replace it, as Wine does for root), a target that another handle holds open, a folder,
// pipe or device under the name, a missing folder, a short write.
bool WriteBytesToFile(const char* path, std::span<const std::uint8_t> block);

// Sleeps for `ms` milliseconds; a negative count sleeps 0.
void SleepMs(int ms);

}  // namespace kv
