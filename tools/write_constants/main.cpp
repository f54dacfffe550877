// write_constants: writes the constants segment and its offsets header.
//   write_constants --header-only <constants_offsets.h>
//   write_constants --carried-list <carried_files.txt>
//   write_constants <constants_offsets.h> <constants.bin> <Brindle32.dll> <VoVIP.dll>
//                   <Glint_install.exe> <Kelvora.exe> <config.ini>
// A carried file whose length differs from the stated one stops the tool with a message
// naming it. The header and the list are rewritten only when their text changes.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "installer/resources/constants_table.h"
#include "tools/write_constants/constants_writer.h"

namespace {

bool ReadFile(const char* path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteIfChanged(const char* path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (in) {
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old == text) {
      return true;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out);
}

int Usage() {
  std::fprintf(stderr,
               "usage: write_constants --header-only <header>\n"
               "       write_constants --carried-list <list>\n"
               "       write_constants <header> <segment> <five carried files>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 &&
      (std::string(argv[1]) == "--header-only" || std::string(argv[1]) == "--carried-list")) {
    const bool header = std::string(argv[1]) == "--header-only";
    if (!WriteIfChanged(argv[2], header ? kv::OffsetsHeaderText() : kv::CarriedListText())) {
      std::fprintf(stderr, "write_constants: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  if (argc != 3 + kv::kCarriedFileCount) {
    return Usage();
  }

  std::vector<std::vector<std::uint8_t>> contents(kv::kCarriedFileCount);
  for (int i = 0; i < kv::kCarriedFileCount; ++i) {
    const char* path = argv[3 + i];
    if (!ReadFile(path, contents[i])) {
      std::fprintf(stderr, "write_constants: cannot read %s\n", path);
      return 1;
    }
    const kv::CarriedFile& f = kv::CarriedFiles()[i];
    if (contents[i].size() != f.length) {
      std::fprintf(stderr, "write_constants: %s (%s) is %zu bytes; %.*s must be %u bytes\n", path,
                   std::string(f.file_name).c_str(), contents[i].size(),
                   static_cast<int>(f.file_name.size()), f.file_name.data(),
                   static_cast<unsigned>(f.length));
      return 1;
    }
  }
  std::vector<std::span<const std::uint8_t>> files(contents.begin(), contents.end());
  const auto segment = kv::BuildConstantsSegment(files);
  if (!segment) {
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(segment->data()),
            static_cast<std::streamsize>(segment->size()));
  if (!out) {
    std::fprintf(stderr, "write_constants: cannot write %s\n", argv[2]);
    return 1;
  }
  out.close();
  if (!WriteIfChanged(argv[1], kv::OffsetsHeaderText())) {
    std::fprintf(stderr, "write_constants: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
