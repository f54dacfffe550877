// A Runtime for native tests of the routines: it records every call in order, with its
// arguments, and answers from a script. Units are a map of (unit, property) to the last
// value written or scripted; files and folders are a set of existing paths that
// MakeDirectory and WriteBytesToFile add to unless the script makes them fail (or, for
// WriteBytesToFile, the span is too short to be a block).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime.h"

namespace kv {

enum class Op {
  kReadInt,
  kReadText,
  kWriteInt,
  kWriteText,
  kMessageBox,
  kFileExists,
  kMakeDirectory,
  kWriteBytes,
  kSleep,
  kSpecialFolder,
  kShortcut,
  kBrowse,
};

// One recorded call. Texts that may be null keep that apart from the empty text.
struct Call {
  Op op;
  WindowId window = 0;
  UnitId unit = 0;
  int property = 0;
  std::int32_t value = 0;  // an integer written, flags, a sleep, a folder code
  std::string text;        // a text written, a path, a box's content, a link, a prompt
  // The block's offset in the constants segment; -1 for a block outside it.
  std::int64_t block_offset = -1;
  Text caption;                              // message box; null when omitted
  std::string target;                        // shortcut
  Text description, arguments, working_dir;  // shortcut; null when omitted
  bool include_files = false;                // browser

  // One line, e.g. "write 1601000F.12=0", "exists C:\VoVIP", "bytes C:\VoVIP\VoVIP.dll @42".
  std::string ToString() const;
};

// What the runtime answers.
struct Script {
  WindowId window = 0x52010001;
  std::map<std::pair<UnitId, int>, std::int32_t> ints;
  std::map<std::pair<UnitId, int>, Text> texts;
  std::set<std::string> existing;     // FileExists is true for these
  std::set<std::string> mkdir_fails;  // MakeDirectory is false for these
  std::set<std::string> write_fails;  // WriteBytesToFile is false for these
  Text special_folder = Text("C:\\Users\\me\\Desktop\\");
  bool shortcut_result = true;
  Text browse_result;
  int message_box_result = kMbOk;
};

class RecordingRuntime : public Runtime {
 public:
  RecordingRuntime() = default;
  explicit RecordingRuntime(Script script) : script_(std::move(script)) {}

  Script& script() { return script_; }
  const std::vector<Call>& calls() const { return calls_; }
  // Every call as ToString() gives it, in order.
  std::vector<std::string> Lines() const;
  // Lines of the calls of one kind only.
  std::vector<std::string> Lines(Op op) const;
  // Values written to (unit, property), in order.
  std::vector<std::int32_t> IntWrites(UnitId unit, int property) const;
  // Number of text reads of (unit, property).
  int TextReads(UnitId unit, int property) const;
  void ClearCalls() { calls_.clear(); }

  std::int32_t ReadUnitInt(WindowId window, UnitId unit, int property) override;
  Text ReadUnitText(WindowId window, UnitId unit, int property) override;
  void WriteUnitInt(WindowId window, UnitId unit, int property, std::int32_t value) override;
  void WriteUnitText(WindowId window, UnitId unit, int property, const char* value) override;
  int ShowMessageBox(const char* content, int flags, const char* caption) override;
  bool FileExists(const char* path) override;
  bool MakeDirectory(const char* path) override;
  bool WriteBytesToFile(const char* path, std::span<const std::uint8_t> block) override;
  void SleepMs(int ms) override;
  Text GetSpecialFolder(int code) override;
  bool CreateShortcut(const char* link,
                      const char* target,
                      const char* description,
                      const char* arguments,
                      const char* working_dir) override;
  Text BrowseForFolder(const char* prompt, bool include_files) override;

 private:
  Call& Record(Op op);

  Script script_;
  std::vector<Call> calls_;
};

// Makes the constants segment (carried files zero-filled at their lengths) once per
// process and hands it to SetConstantsSegment.
void UseZeroFilledConstants();

}  // namespace kv
