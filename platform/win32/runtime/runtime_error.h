// The runtime's error report: the box with the caption "错误" and a stop icon, then the
// end without the exit routines, exit code -1. Texts are code page 936 bytes, shown through
// MessageBoxW whatever the system's ANSI code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kv {

// The error texts of the runtime.
extern const char kErrTemplateSegment[];  // 载入窗口模板数据段出错!
extern const char kErrStartupWindow[];    // 载入启动窗口失败
extern const char kErrEventWindow[];      // 未找到引发事件的窗口
extern const char kErrEventUnit[];        // 未找到引发事件的窗口组件
extern const char kErrEventUnitType[];    // 引发事件的窗口组件无效
extern const char kErrAllocation[];       // 分配 %d 字节内存失败!

// The box's content: "运行时出错!", a blank line, then "错误代码：<code>" when the code is not
// zero and "错误信息：<text>" when there is a text, lines ending in CR LF.
std::string RuntimeErrorMessage(std::int32_t code, const char* text);

// The run-time error for a failed allocation of `bytes`: "分配 <bytes> 字节内存失败!".
[[noreturn]] void RaiseAllocationError(std::size_t bytes);

// Where a run-time error ends; the tests of the control pack replace the end (box and
// process exit) with their own. Null restores the default.
using RuntimeErrorHandler = void (*)(std::int32_t code, const char* text);
void SetRuntimeErrorHandler(RuntimeErrorHandler handler);

}  // namespace kv
