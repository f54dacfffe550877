#include "installer/resources/constants_table.h"

#include <iterator>

namespace kv {
namespace {

constexpr CarriedFile kCarriedFiles[kCarriedFileCount] = {
    {"Brindle32.dll", 25532416}, {"VoVIP.dll", 305152}, {"Glint_install.exe", 1201768},
    {"Kelvora.exe", 1999872},    {"config.ini", 43},
};

constexpr ConstantKind T = ConstantKind::kText;
constexpr ConstantKind B = ConstantKind::kBlock;
using namespace std::literals;

// Texts are code page 936 bytes; the UTF-8 form stands in the comment.
constexpr ConstantDef kConstants[] = {
    {"kEmptyText", T, ""sv, -1},
    {"kWarningCaption", T, "\xbe\xaf\xb8\xe6"sv, -1},  // 警告
    {"kEmptyDirWarning", T, "\xb0\xb2\xd7\xb0\xc4\xbf\xc2\xbc\xb2\xbb\xc4\xdc\xce\xaa\xbf\xd5"sv,
     -1},  // 安装目录不能为空
    {"kConfigFolder", T, "\\VoConfig"sv, -1},
    {"kBrindlePath", T, "\\Brindle32.dll"sv, -1},
    {"kBrindleBlock", B, {}, 0},
    {"kVoVipDllPath", T, "\\VoVIP.dll"sv, -1},
    {"kVoVipDllBlock", B, {}, 1},
    {"kGlintPath", T, "\\Glint_install.exe"sv, -1},
    {"kGlintBlock", B, {}, 2},
    {"kKelvoraExePath", T, "\\Kelvora.exe"sv, -1},
    {"kKelvoraExeBlock", B, {}, 3},
    {"kConfigIniPath", T, "\\VoConfig\\config.ini"sv, -1},
    {"kConfigIniBlock", B, {}, 4},
    {"kShortcutName", T, "Kelvora"sv, -1},
    {"kSuccessMessage", T, "\xb0\xb2\xd7\xb0\xb3\xc9\xb9\xa6"sv, -1},  // 安装成功
    // 安装失败,请检查是否管理员启动 (the comma is the ASCII one, 0x2C)
    {"kFailureMessage", T,
     "\xb0\xb2\xd7\xb0\xca\xa7\xb0\xdc\x2c\xc7\xeb\xbc\xec\xb2\xe9\xca\xc7\xb7\xf1\xb9\xdc\xc0\xed"
     "\xd4\xb1\xc6\xf4\xb6\xaf"sv,
     -1},
    {"kBrowsePrompt", T, "\xd1\xa1\xd4\xf1\xb0\xb2\xd7\xb0\xc4\xbf\xc2\xbc"sv, -1},  // 选择安装目录
    {"kVoVipSuffix", T, "\\VoVIP"sv, -1},
};
static_assert(std::size(kConstants) == 19);

}  // namespace

std::span<const CarriedFile> CarriedFiles() { return kCarriedFiles; }
std::span<const ConstantDef> ConstantTable() { return kConstants; }

std::uint32_t StoredSize(const ConstantDef& c) {
  if (c.kind == ConstantKind::kText) {
    return static_cast<std::uint32_t>(c.text.size()) + 1;
  }
  return 8 + kCarriedFiles[c.carried_file].length;
}

}  // namespace kv
