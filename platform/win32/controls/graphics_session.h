// GDI+ for the control pack: started on first use, shut down by the pack's end notice
// after the kept pictures and fonts are released (they must not outlive GDI+).
#pragma once

namespace kv {

// Loads GDI+ from the system folder and starts it, once; false when it cannot be loaded or
// started (then no GDI+ function may be called).
bool EnsureGraphics();
// Releases the picture and font caches, then shuts GDI+ down. Safe to call twice.
void ShutdownGraphics();

}  // namespace kv
