// A stand-in for a carried program: a real 32-bit Windows GUI executable that exits at
// once. The build pads it to the real program's length.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show) {
  (void)instance;
  (void)previous;
  (void)command_line;
  (void)show;
  return 0;
}
