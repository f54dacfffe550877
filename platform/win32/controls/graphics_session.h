// GDI+ for the control pack: started on first use, shut down by the pack's end notice
// after the kept pictures and fonts are released (they must not outlive GDI+).
#pragma once

namespace kv {

// Starts GDI+ once; false when it cannot be started.
bool EnsureGraphics();
// Releases the picture and font caches, then shuts GDI+ down. Safe to call twice.
void ShutdownGraphics();

}  // namespace kv
