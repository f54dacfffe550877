// GDI+ for the control pack. Its start-up is a GraphicsSession owned by whoever runs the
// pack (the runtime's state, a test) and handed to the pack with UseGraphicsSession before
// the first window. EnsureGraphics starts it on first use; ShutdownGraphics, the pack's
// end notice, releases the kept pictures and fonts (they must not outlive GDI+) and ends it.
#pragma once

#include <windows.h>

namespace kv {

// GDI+ started, from Start to End or destruction.
class GraphicsSession {
 public:
  GraphicsSession() = default;
  ~GraphicsSession() { End(); }
  GraphicsSession(const GraphicsSession&) = delete;
  GraphicsSession& operator=(const GraphicsSession&) = delete;

  // Loads GDI+ from the system folder and starts it, once; false when it cannot be loaded
  // or started (then no GDI+ function may be called). GDI+ is delay-loaded: nothing maps it
  // before this call, which the start makes only after the DLL search is restricted.
  bool Start();
  void End();
  bool started() const { return started_; }

 private:
  ULONG_PTR token_ = 0;
  bool started_ = false;
};

// The session the pack draws with; null takes it away. The session must outlive its use.
void UseGraphicsSession(GraphicsSession* session);
// Starts the pack's session; false without one or when GDI+ cannot be started.
bool EnsureGraphics();
// Releases the picture and font caches, then ends the pack's session. Safe to call twice.
void ShutdownGraphics();

}  // namespace kv
