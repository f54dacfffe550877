// pad_stand_in: copies a small PE image and pads it at the end (as overlay, which the
// loader ignores) with pseudo-random bytes to an exact length, so a stand-in carried file
// has the real one's size. The bytes come from a fixed seed: the same input always gives
// the same file.
//   pad_stand_in <input> <output> <length> <seed>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: pad_stand_in <input> <output> <length> <seed>\n");
    return 2;
  }
  const unsigned long long length = std::strtoull(argv[3], nullptr, 10);
  std::uint64_t state = std::strtoull(argv[4], nullptr, 0) | 1;

  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "pad_stand_in: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() > length) {
    std::fprintf(stderr, "pad_stand_in: %s is %zu bytes, more than %llu\n", argv[1], bytes.size(),
                 length);
    return 1;
  }
  bytes.reserve(length);
  while (bytes.size() < length) {
    // xorshift64*: cheap, fixed, good enough to keep the padding incompressible.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    bytes.push_back(static_cast<char>((state * 0x2545F4914F6CDD1DULL) >> 56));
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "pad_stand_in: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
