// A stand-in for a carried program library: a real 32-bit Windows GUI DLL that does
// nothing. The build pads it to the real library's length.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)instance;
  (void)reason;
  (void)reserved;
  return TRUE;
}
