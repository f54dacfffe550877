#include "platform/win32/runtime/runtime_error.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/app_runtime.h"
#include "platform/win32/runtime/runtime_state.h"
#include "platform/win32/base/text_convert.h"

namespace kv {

const char kErrTemplateSegment[] =  // 载入窗口模板数据段出错!
    "\xD4\xD8\xC8\xEB\xB4\xB0\xBF\xDA\xC4\xA3\xB0\xE5\xCA\xFD\xBE\xDD\xB6\xCE\xB3\xF6\xB4\xED!";
const char kErrStartupWindow[] =  // 载入启动窗口失败
    "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC";
const char kErrEventWindow[] =  // 未找到引发事件的窗口
    "\xCE\xB4\xD5\xD2\xB5\xBD\xD2\xFD\xB7\xA2\xCA\xC2\xBC\xFE\xB5\xC4\xB4\xB0\xBF\xDA";
const char kErrEventUnit[] =  // 未找到引发事件的窗口组件
    "\xCE\xB4\xD5\xD2\xB5\xBD\xD2\xFD\xB7\xA2\xCA\xC2\xBC\xFE\xB5\xC4\xB4\xB0\xBF\xDA\xD7\xE9"
    "\xBC\xFE";
const char kErrEventUnitType[] =  // 引发事件的窗口组件无效
    "\xD2\xFD\xB7\xA2\xCA\xC2\xBC\xFE\xB5\xC4\xB4\xB0\xBF\xDA\xD7\xE9\xBC\xFE\xCE\xDE\xD0\xA7";
const char kErrAllocation[] =  // 分配 %d 字节内存失败!
    "\xB7\xD6\xC5\xE4 %d \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!";

namespace {

const char kCaption[] = "\xB4\xED\xCE\xF3";                            // 错误
const char kHead[] = "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!";      // 运行时出错!
const char kCodeLabel[] = "\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA";  // 错误代码：
const char kTextLabel[] = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA";  // 错误信息：

RuntimeErrorHandler g_handler = nullptr;
bool g_reporting = false;

}  // namespace

std::string RuntimeErrorMessage(std::int32_t code, const char* text) {
  std::string message = kHead;
  message += "\r\n";
  if (code != 0) {
    message += "\r\n";
    message += kCodeLabel;
    message += std::to_string(code);
  }
  if (text != nullptr && text[0] != '\0') {
    message += "\r\n";
    message += kTextLabel;
    message += text;
  }
  return message;
}

void SetRuntimeErrorHandler(RuntimeErrorHandler handler) { g_handler = handler; }

void RaiseRuntimeError(std::int32_t code, const char* text) {
  if (g_handler != nullptr) {
    g_handler(code, text);
  }
  // From here no routine of the program runs: events are dropped while the box is up
  // and after it, and the exit routines are dropped uncalled.
  RuntimeState& state = TheRuntimeState();
  state.events_held = true;
  state.at_exit.clear();
  if (!g_reporting) {
    g_reporting = true;
    // Code page 936 on every system; a damaged text still shows, with U+FFFD.
    const std::wstring message = WideFromAnsi(RuntimeErrorMessage(code, text), kTextCodePage);
    const std::wstring caption = WideFromAnsi(kCaption, kTextCodePage);
    MessageBoxW(nullptr, message.c_str(), caption.c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
  }
  ExitProcess(static_cast<UINT>(-1));
}

void RaiseAllocationError(std::size_t bytes) {
  // Formatted without the heap, which has just failed; the count stays unsigned.
  static char text[64];
  const char* mark = std::strstr(kErrAllocation, "%d");
  const int head = static_cast<int>(mark - kErrAllocation);
  std::snprintf(text, sizeof(text), "%.*s%llu%s", head, kErrAllocation,
                static_cast<unsigned long long>(bytes), mark + 2);
  RaiseRuntimeError(0, text);
}

}  // namespace kv

// Every allocation of the program goes through here, so a request that cannot be met
// ends in the run-time error instead of an unhandled exception. Kept in this file so
// that it is linked whenever the runtime is. The nothrow forms still answer null.
void* operator new(std::size_t bytes) {
  if (void* p = std::malloc(bytes != 0 ? bytes : 1)) {
    return p;
  }
  kv::RaiseAllocationError(bytes);
}
void* operator new[](std::size_t bytes) { return ::operator new(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return std::malloc(bytes != 0 ? bytes : 1);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return std::malloc(bytes != 0 ? bytes : 1);
}
