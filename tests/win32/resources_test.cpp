// The program's data and resources as Windows sees them: the program header, template and
// constants segment embedded in the image (this test links them itself), and setup.exe's
// icon group, version block and manifest read back through the resource and version APIs.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "constants_offsets.h"
#include "platform/program_header.h"
#include "platform/win32/runtime/program_image.h"

namespace kv {
namespace {

using namespace std::literals;

std::vector<std::uint8_t> ReadWholeFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::int32_t WordAt(const std::uint8_t* p) {
  std::int32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// --- The embedded data -------------------------------------------------------------------

TEST(ProgramDataTest, HeaderNamesTheSegments) {
  const ProgramHeader& h = TheProgramHeader();
  EXPECT_EQ(h.magic, kProgramHeaderMagic);
  EXPECT_EQ(h.constants_length, constants::kSegmentLength);
  EXPECT_EQ(h.template_length, ReadWholeFile(KV_TEMPLATE_BIN).size());

  // The code base is the start of .text, which is executable.
  const auto* image = reinterpret_cast<const std::uint8_t*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(image + dos->e_lfanew);
  const IMAGE_SECTION_HEADER* first = IMAGE_FIRST_SECTION(nt);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first->Name), 5), ".text");
  EXPECT_EQ(h.code_base, reinterpret_cast<std::uintptr_t>(image) + first->VirtualAddress);
  MEMORY_BASIC_INFORMATION info{};
  ASSERT_NE(VirtualQuery(reinterpret_cast<const void*>(h.code_base), &info, sizeof info), 0u);
  EXPECT_TRUE(info.Protect & (PAGE_EXECUTE_READ | PAGE_EXECUTE_WRITECOPY | PAGE_EXECUTE_READWRITE));
}

TEST(ProgramDataTest, SegmentsLieInReadOnlyMemory) {
  const ProgramHeader& h = TheProgramHeader();
  const std::span<const std::uint8_t> segment = ConstantsSegment(h);
  static const struct {
    const char* name;
    const std::uint8_t* at;
  } cases[] = {
      {"header", reinterpret_cast<const std::uint8_t*>(&h)},
      {"segment start", segment.data()},
      {"segment end", segment.data() + segment.size() - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MEMORY_BASIC_INFORMATION info{};
    ASSERT_NE(VirtualQuery(c.at, &info, sizeof info), 0u);
    EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_READONLY));
    EXPECT_EQ(info.Type, static_cast<DWORD>(MEM_IMAGE));
  }
}

TEST(ProgramDataTest, SegmentHoldsTheTextsAndCarriedFiles) {
  const std::span<const std::uint8_t> s = ConstantsSegment(TheProgramHeader());
  ASSERT_EQ(s.size(), constants::kSegmentLength);
  EXPECT_EQ(s.back(), 0);
  static const struct {
    std::uint32_t offset;
    std::string_view bytes;
  } texts[] = {
      {constants::kEmptyText, ""sv},
      {constants::kWarningCaption, "\xbe\xaf\xb8\xe6"sv},
      {constants::kConfigFolder, "\\VoConfig"sv},
      {constants::kKelvoraExePath, "\\Kelvora.exe"sv},
      {constants::kFailureMessage,
       "\xb0\xb2\xd7\xb0\xca\xa7\xb0\xdc,\xc7\xeb\xbc\xec\xb2\xe9\xca\xc7\xb7\xf1\xb9\xdc\xc0\xed"
       "\xd4\xb1\xc6\xf4\xb6\xaf"sv},
      {constants::kVoVipSuffix, "\\VoVIP"sv},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.offset);
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(s.data() + t.offset)), t.bytes);
  }
  static const struct {
    const char* name;
    std::uint32_t block;
    std::int32_t length;
  } blocks[] = {
      {"Brindle32.dll", constants::kBrindleBlock, 25'532'416},
      {"VoVIP.dll", constants::kVoVipDllBlock, 305'152},
      {"Glint_install.exe", constants::kGlintBlock, 1'201'768},
      {"Kelvora.exe", constants::kKelvoraExeBlock, 1'999'872},
      {"config.ini", constants::kConfigIniBlock, 43},
  };
  for (const auto& b : blocks) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(WordAt(s.data() + b.block), 1);
    EXPECT_EQ(WordAt(s.data() + b.block + 4), b.length);
    if (b.length > 43) {
      EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(s.data() + b.block + 8), 2), "MZ");
    }
  }
  const std::vector<std::uint8_t> ini = ReadWholeFile(KV_CONFIG_INI);
  ASSERT_EQ(ini.size(), 43u);
  EXPECT_EQ(std::memcmp(s.data() + constants::kConfigIniBlock + 8, ini.data(), 43), 0);
}

std::int32_t NotifyForTest(std::int32_t, std::int32_t, std::int32_t) { return 7; }

TEST(ProgramDataTest, SupportLibraryTableHasThreeNamedSlots) {
  const std::span<const SupportLibrary> libraries = SupportLibraries(TheProgramHeader());
  ASSERT_EQ(libraries.size(), 3u);
  for (const SupportLibrary& library : libraries) {
    SCOPED_TRACE(SupportLibraryName(library));
    EXPECT_GT(std::strlen(SupportLibraryName(library)), 0u);
    EXPECT_EQ(SupportNotifyRoutineOf(library), nullptr) << "empty until the runtime fills it";
    SetSupportNotifyRoutine(library, NotifyForTest);
    EXPECT_EQ(SupportNotifyRoutineOf(library), &NotifyForTest);
  }
  EXPECT_NE(libraries[0].notify_slot, libraries[1].notify_slot);
  EXPECT_NE(libraries[1].notify_slot, libraries[2].notify_slot);
}

// Each damaged word of the header, or of an entry of its support-library table, makes the
// header unusable; the intact header and its table pass.
TEST(ProgramDataTest, HeaderWithAnAddressOutsideTheImageIsRefused) {
  const ProgramHeader& real = TheProgramHeader();
  ASSERT_TRUE(ProgramHeaderFitsImage(real));
  const std::span<const SupportLibrary> libraries = SupportLibraries(real);
  ASSERT_EQ(libraries.size(), 3u);
  const auto read_only_word = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&real));
  const std::uint32_t high = 0x80000000;

  // Words 1 to 8 of the header.
  static const struct {
    const char* label;
    int word;            // 0-based
    std::uint32_t xor_;  // applied when set = false
    bool set;
    std::uint32_t value;
  } header_cases[] = {
      {"magic", 0, 1, false, 0},
      {"code base outside", 1, high, false, 0},
      {"code base in data", 1, 0, true, read_only_word},
      {"template outside", 2, high, false, 0},
      {"template length past its section", 3, high, false, 0},
      {"constants outside", 4, high, false, 0},
      {"constants at 0", 4, 0, true, 0},
      {"constants length past its section", 5, 0x10000000, false, 0},
      {"library table outside", 6, high, false, 0},
      {"library table misaligned", 6, 1, false, 0},
      {"library count wraps its size", 7, 0, true, 0x20000000},
      {"library count past its section", 7, 0, true, 0x1FFFFFFF},
  };
  for (const auto& c : header_cases) {
    SCOPED_TRACE(c.label);
    ProgramHeader h = real;
    std::uint32_t words[8];
    std::memcpy(words, &h, sizeof words);
    words[c.word] = c.set ? c.value : words[c.word] ^ c.xor_;
    std::memcpy(&h, words, sizeof words);
    EXPECT_FALSE(ProgramHeaderFitsImage(h));
  }

  // A copy of the table in writable data, one word of one entry damaged.
  static SupportLibrary table[3];
  static const struct {
    const char* label;
    int entry;
    bool slot;  // else the name
    std::uint32_t xor_;
    bool set;
    std::uint32_t value;
  } entry_cases[] = {
      {"name outside", 0, false, high, false, 0},
      {"name at 0", 1, false, 0, true, 0},
      {"slot outside", 2, true, high, false, 0},
      {"slot in read-only data", 1, true, 0, true, read_only_word},
      {"slot misaligned", 0, true, 1, false, 0},
      {"slot in code", 2, true, 0, true, real.code_base},
  };
  ProgramHeader h = real;
  h.library_table = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(table));
  std::copy(libraries.begin(), libraries.end(), table);
  EXPECT_TRUE(ProgramHeaderFitsImage(h)) << "the intact copy";
  for (const auto& c : entry_cases) {
    SCOPED_TRACE(c.label);
    std::copy(libraries.begin(), libraries.end(), table);
    std::uint32_t& word = c.slot ? table[c.entry].notify_slot : table[c.entry].name;
    word = c.set ? c.value : word ^ c.xor_;
    EXPECT_FALSE(ProgramHeaderFitsImage(h));
  }
}

// --- setup.exe's resources ---------------------------------------------------------------

class SetupResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExA(KV_SETUP_EXE, nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << KV_SETUP_EXE << " error " << GetLastError();
  }
  void TearDown() override {
    if (module_ != nullptr) {
      FreeLibrary(module_);
    }
  }
  std::string_view Resource(const wchar_t* type, const wchar_t* name, WORD language) {
    HRSRC found = FindResourceExW(module_, type, name, language);
    if (found == nullptr) {
      return {};
    }
    const void* data = LockResource(LoadResource(module_, found));
    return {static_cast<const char*>(data), SizeofResource(module_, found)};
  }
  HMODULE module_ = nullptr;
};

constexpr WORD kNeutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
constexpr WORD kChinesePrc = 0x0804;

#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

TEST_F(SetupResourcesTest, IconGroupHasThreeTrueColourImages) {
  const std::string_view group = Resource(MAKEINTRESOURCEW(14), L"DEFAULT_ICON", kNeutral);
  ASSERT_EQ(group.size(), 6u + 3 * sizeof(GroupIconEntry));
  const auto* entries = reinterpret_cast<const GroupIconEntry*>(group.data() + 6);
  static const struct {
    int size;
    DWORD bytes;
  } cases[] = {{48, 9'640}, {32, 4'264}, {16, 1'128}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].size);
    const GroupIconEntry& e = entries[i];
    EXPECT_EQ(e.width, cases[i].size);
    EXPECT_EQ(e.height, cases[i].size);
    EXPECT_EQ(e.planes, 1);
    EXPECT_EQ(e.bit_count, 32);
    EXPECT_EQ(e.bytes, cases[i].bytes);
    const std::string_view image = Resource(MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(e.id), kNeutral);
    ASSERT_EQ(image.size(), cases[i].bytes);
    BITMAPINFOHEADER bih;
    std::memcpy(&bih, image.data(), sizeof bih);
    EXPECT_EQ(bih.biSize, 40u);
    EXPECT_EQ(bih.biWidth, cases[i].size);
    EXPECT_EQ(bih.biHeight, 2 * cases[i].size) << "colour and mask";
    EXPECT_EQ(bih.biBitCount, 32);
    EXPECT_EQ(bih.biCompression, static_cast<DWORD>(BI_RGB));
  }
}

TEST_F(SetupResourcesTest, IconLoadsByNameAtBothSizes) {
  for (int size : {32, 16}) {
    SCOPED_TRACE(size);
    HICON icon =
        static_cast<HICON>(LoadImageW(module_, L"DEFAULT_ICON", IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bm{};
    ASSERT_NE(GetObjectW(info.hbmColor, sizeof bm, &bm), 0);
    EXPECT_EQ(bm.bmWidth, size);
    EXPECT_EQ(bm.bmHeight, size);
    // Corners are transparent, the middle (the box) is not.
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB};
    std::vector<std::uint32_t> px(size * size);
    ASSERT_EQ(GetDIBits(dc, info.hbmColor, 0, size, px.data(), &bi, DIB_RGB_COLORS), size);
    EXPECT_EQ(px[0] >> 24, 0u) << "top left corner";
    EXPECT_EQ(px[size * (size - 1)] >> 24, 0u) << "bottom left corner";
    EXPECT_EQ(px[size * (size * 3 / 4) + size / 3] >> 24, 255u) << "front of the box";
    DeleteDC(dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

std::wstring VersionString(const std::vector<std::uint8_t>& block, const wchar_t* key) {
  std::wstring path = L"\\StringFileInfo\\080404B0\\";
  path += key;
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) {
    return L"<none>";
  }
  return std::wstring(static_cast<const wchar_t*>(value));
}

std::vector<std::uint8_t> VersionBlock() {
  wchar_t path[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, KV_SETUP_EXE, -1, path, MAX_PATH);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &handle);
  std::vector<std::uint8_t> block(size);
  if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data())) {
    block.clear();
  }
  return block;
}

TEST_F(SetupResourcesTest, VersionBlockIsChinesePrcWithTheTabledValues) {
  EXPECT_FALSE(Resource(MAKEINTRESOURCEW(16), MAKEINTRESOURCEW(1), kChinesePrc).empty());
  const std::vector<std::uint8_t> block = VersionBlock();
  ASSERT_FALSE(block.empty());

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00070001u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00040000u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00070001u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00040000u);
  EXPECT_EQ(fixed->dwFileFlagsMask, 0u);
  EXPECT_EQ(fixed->dwFileFlags, 0u);
  EXPECT_EQ(fixed->dwFileOS, 4u);
  EXPECT_EQ(fixed->dwFileType, 1u);
  EXPECT_EQ(fixed->dwFileSubtype, 0u);
  EXPECT_EQ(fixed->dwFileDateMS, 0u);
  EXPECT_EQ(fixed->dwFileDateLS, 0u);

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0804);
  EXPECT_EQ(translation[1], 1200);

  const std::wstring description = L"Kelvora\x5b89\x88c5\x7a0b\x5e8f";  // Kelvora安装程序
  static const struct {
    const wchar_t* key;
    std::wstring value;
  } cases[] = {
      {L"FileVersion", L"7.1.4.0"},    {L"FileDescription", description},
      {L"ProductVersion", L"7.1.4.0"}, {L"LegalCopyright", description},
      {L"Comments", description},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.key, c.key + wcslen(c.key)));
    EXPECT_TRUE(VersionString(block, c.key) == c.value);
  }
  EXPECT_NE(VersionString(block, L"ProductName"), L"<none>");
  EXPECT_NE(VersionString(block, L"CompanyName"), L"<none>");
}

// The string table's keys in stored order, read from the raw block (wLength, wValueLength,
// wType, key, padding to 4, value, padding, children).
std::vector<std::wstring> StringTableKeys(std::string_view raw) {
  struct Node {
    const char* at;
    WORD length;
    std::wstring key;
    const char* children;
  };
  auto parse = [](const char* at) {
    Node n;
    n.at = at;
    std::memcpy(&n.length, at, 2);
    WORD value_length, type;
    std::memcpy(&value_length, at + 2, 2);
    std::memcpy(&type, at + 4, 2);
    const auto* key = reinterpret_cast<const wchar_t*>(at + 6);
    n.key = key;
    std::size_t off = 6 + (n.key.size() + 1) * 2;
    off = (off + 3) & ~std::size_t{3};
    off += type == 1 ? value_length * 2 : value_length;
    off = (off + 3) & ~std::size_t{3};
    n.children = at + off;
    return n;
  };
  auto children = [&](const Node& n) {
    std::vector<Node> out;
    const char* end = n.at + n.length;
    for (const char* p = n.children; p + 6 <= end;) {
      Node c = parse(p);
      if (c.length == 0) {
        break;
      }
      out.push_back(c);
      p += (c.length + 3) & ~3;
    }
    return out;
  };
  std::vector<std::wstring> keys;
  const Node root = parse(raw.data());
  for (const Node& info : children(root)) {
    if (info.key != L"StringFileInfo") {
      continue;
    }
    for (const Node& table : children(info)) {
      if (table.key == L"080404B0") {
        for (const Node& s : children(table)) {
          keys.push_back(s.key);
        }
      }
    }
  }
  return keys;
}

TEST_F(SetupResourcesTest, VersionKeysStandInTheirOrder) {
  const std::string_view raw = Resource(MAKEINTRESOURCEW(16), MAKEINTRESOURCEW(1), kChinesePrc);
  ASSERT_FALSE(raw.empty());
  const std::vector<std::wstring> expected = {
      L"FileVersion", L"FileDescription", L"ProductName", L"ProductVersion",
      L"CompanyName", L"LegalCopyright",  L"Comments"};
  EXPECT_TRUE(StringTableKeys(raw) == expected);
}

TEST_F(SetupResourcesTest, ManifestIsOneLineAskingForCommonControls6) {
  const std::string_view manifest = Resource(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1), kNeutral);
  const std::string_view expected =
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
      R"(<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">)"
      R"(<assemblyIdentity name="Kelvora.Setup" processorArchitecture="x86" version="5.2.0.0" type="win32"/>)"
      R"(<dependency><dependentAssembly><assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls")"
      R"( version="6.0.0.0" processorArchitecture="x86" publicKeyToken="6595b64144ccf1df" language="*"/>)"
      R"(</dependentAssembly></dependency></assembly>)";
  EXPECT_EQ(manifest, expected);
  EXPECT_EQ(manifest.find_first_of("\r\n"), std::string_view::npos);
}

}  // namespace
}  // namespace kv
