#include "tests/unit/support/recording_runtime.h"

#include <cstdio>

#include "installer/constants.h"
#include "tools/write_constants/constants_writer.h"

namespace kv {
namespace {

// A null argument shows as "<null>": the routines must never pass one.
std::string Bytes(const char* s) { return s == nullptr ? "<null>" : s; }
Text Optional(const char* s) { return s == nullptr ? Text() : Text(s); }
std::string Show(const Text& t) {
  return t.is_null() ? "<null>" : "\"" + std::string(t.view()) + "\"";
}
std::string Hex(std::uint32_t v) {
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), "%08X", v);
  return buffer;
}
std::string UnitProperty(const Call& c) { return Hex(c.unit) + "." + std::to_string(c.property); }

}  // namespace

std::string Call::ToString() const {
  switch (op) {
    case Op::kReadInt: return "read " + UnitProperty(*this);
    case Op::kReadText: return "read text " + UnitProperty(*this);
    case Op::kWriteInt: return "write " + UnitProperty(*this) + "=" + std::to_string(value);
    case Op::kWriteText: return "write text " + UnitProperty(*this) + "=" + text;
    case Op::kMessageBox:
      return "box " + text + " flags " + std::to_string(value) + " caption " + Show(caption);
    case Op::kFileExists: return "exists " + text;
    case Op::kMakeDirectory: return "mkdir " + text;
    case Op::kWriteBytes: return "bytes " + text + " @" + std::to_string(block_offset);
    case Op::kSleep: return "sleep " + std::to_string(value);
    case Op::kSpecialFolder: return "special folder " + std::to_string(value);
    case Op::kShortcut:
      return "shortcut " + text + " -> " + target + " desc " + Show(description) + " args " +
             Show(arguments) + " dir " + Show(working_dir);
    case Op::kBrowse: return "browse " + text + (include_files ? " files" : " folders");
  }
  return "?";
}

std::vector<std::string> RecordingRuntime::Lines() const {
  std::vector<std::string> lines;
  for (const Call& c : calls_) {
    lines.push_back(c.ToString());
  }
  return lines;
}

std::vector<std::string> RecordingRuntime::Lines(Op op) const {
  std::vector<std::string> lines;
  for (const Call& c : calls_) {
    if (c.op == op) {
      lines.push_back(c.ToString());
    }
  }
  return lines;
}

std::vector<std::int32_t> RecordingRuntime::IntWrites(UnitId unit, int property) const {
  std::vector<std::int32_t> values;
  for (const Call& c : calls_) {
    if (c.op == Op::kWriteInt && c.unit == unit && c.property == property) {
      values.push_back(c.value);
    }
  }
  return values;
}

int RecordingRuntime::TextReads(UnitId unit, int property) const {
  int n = 0;
  for (const Call& c : calls_) {
    if (c.op == Op::kReadText && c.unit == unit && c.property == property) {
      ++n;
    }
  }
  return n;
}

Call& RecordingRuntime::Record(Op op) {
  calls_.push_back(Call{op});
  return calls_.back();
}

std::int32_t RecordingRuntime::ReadUnitInt(WindowId window, UnitId unit, int property) {
  Call& c = Record(Op::kReadInt);
  c.window = window;
  c.unit = unit;
  c.property = property;
  const auto it = script_.ints.find({unit, property});
  return it == script_.ints.end() ? 0 : it->second;
}

Text RecordingRuntime::ReadUnitText(WindowId window, UnitId unit, int property) {
  Call& c = Record(Op::kReadText);
  c.window = window;
  c.unit = unit;
  c.property = property;
  const auto it = script_.texts.find({unit, property});
  return it == script_.texts.end() ? Text() : it->second;
}

void RecordingRuntime::WriteUnitInt(WindowId window,
                                    UnitId unit,
                                    int property,
                                    std::int32_t value) {
  Call& c = Record(Op::kWriteInt);
  c.window = window;
  c.unit = unit;
  c.property = property;
  c.value = value;
  script_.ints[{unit, property}] = value;
}

void RecordingRuntime::WriteUnitText(WindowId window,
                                     UnitId unit,
                                     int property,
                                     const char* value) {
  Call& c = Record(Op::kWriteText);
  c.window = window;
  c.unit = unit;
  c.property = property;
  c.text = Bytes(value);
  script_.texts[{unit, property}] = value == nullptr || c.text.empty() ? Text() : Text(c.text);
}

int RecordingRuntime::ShowMessageBox(const char* content, int flags, const char* caption) {
  Call& c = Record(Op::kMessageBox);
  c.text = Bytes(content);
  c.value = flags;
  c.caption = Optional(caption);
  return script_.message_box_result;
}

bool RecordingRuntime::FileExists(const char* path) {
  Call& c = Record(Op::kFileExists);
  c.text = Bytes(path);
  return script_.existing.count(c.text) != 0;
}

bool RecordingRuntime::MakeDirectory(const char* path) {
  Call& c = Record(Op::kMakeDirectory);
  c.text = Bytes(path);
  if (script_.mkdir_fails.count(c.text) != 0 || script_.existing.count(c.text) != 0) {
    return false;
  }
  script_.existing.insert(c.text);
  return true;
}

bool RecordingRuntime::WriteBytesToFile(const char* path, std::span<const std::uint8_t> block) {
  Call& c = Record(Op::kWriteBytes);
  c.text = Bytes(path);
  const std::span<const std::uint8_t> segment = ConstantsSegmentBytes();
  if (!block.empty() && !segment.empty() && block.data() >= segment.data() &&
      block.data() < segment.data() + segment.size()) {
    c.block_offset = block.data() - segment.data();
  }
  // Less than a block's two words is no block: the real operation refuses it too.
  if (block.size() < 8 || script_.write_fails.count(c.text) != 0) {
    return false;
  }
  script_.existing.insert(c.text);
  return true;
}

void RecordingRuntime::SleepMs(int ms) { Record(Op::kSleep).value = ms; }

Text RecordingRuntime::GetSpecialFolder(int code) {
  Record(Op::kSpecialFolder).value = code;
  return script_.special_folder;
}

bool RecordingRuntime::CreateShortcut(const char* link,
                                      const char* target,
                                      const char* description,
                                      const char* arguments,
                                      const char* working_dir) {
  Call& c = Record(Op::kShortcut);
  c.text = Bytes(link);
  c.target = Bytes(target);
  c.description = Optional(description);
  c.arguments = Optional(arguments);
  c.working_dir = Optional(working_dir);
  return script_.shortcut_result;
}

Text RecordingRuntime::BrowseForFolder(const char* prompt, bool include_files) {
  Call& c = Record(Op::kBrowse);
  c.text = Bytes(prompt);
  c.include_files = include_files;
  return script_.browse_result;
}

void UseZeroFilledConstants() {
  static const std::vector<std::uint8_t> segment = BuildZeroFilledSegment();
  SetConstantsSegment(segment);
}

}  // namespace kv
