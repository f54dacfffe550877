// Movable owners of Win32 handles, COM interfaces and start-ups. Every owned handle is a
// ScopedHandle over traits that name its type, its invalid value and how it is closed:
//   struct Traits {
//     using Handle = ...;
//     static Handle Invalid();
//     static void Close(Handle handle);  // called only for a valid handle
//   };
#pragma once

#include <windows.h>
#include <ole2.h>

#include <utility>

namespace kv {

// Owns one handle: closes it on destruction and on Reset, passes it on when moved, and
// gives it up without closing on Take.
template <typename Traits>
class ScopedHandle {
 public:
  using Handle = typename Traits::Handle;

  ScopedHandle() = default;
  explicit ScopedHandle(Handle handle) : handle_(handle) {}
  ~ScopedHandle() { Reset(); }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  ScopedHandle(ScopedHandle&& other) noexcept : handle_(other.Take()) {}
  ScopedHandle& operator=(ScopedHandle&& other) noexcept {
    if (this != &other) {
      Reset(other.Take());
    }
    return *this;
  }

  // Closes the held handle, then holds `handle`. The old handle stays readable while it
  // is closed: a window's own messages during DestroyWindow still see it (and may Take it).
  void Reset(Handle handle = Traits::Invalid()) {
    if (handle_ != handle && valid()) {
      Traits::Close(handle_);
    }
    handle_ = handle;
  }
  // The handle, no longer owned: the caller closes it.
  Handle Take() { return std::exchange(handle_, Traits::Invalid()); }

  Handle get() const { return handle_; }
  bool valid() const { return handle_ != Traits::Invalid(); }
  explicit operator bool() const { return valid(); }

 private:
  Handle handle_ = Traits::Invalid();
};

// A file opened with CreateFile.
struct FileHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { CloseHandle(handle); }
};
using FileHandle = ScopedHandle<FileHandleTraits>;

// A search begun with FindFirstFile.
struct FindHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { FindClose(handle); }
};
using FindHandle = ScopedHandle<FindHandleTraits>;

// Memory from GlobalAlloc.
struct GlobalMemoryTraits {
  using Handle = HGLOBAL;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle handle) { GlobalFree(handle); }
};
using GlobalMemory = ScopedHandle<GlobalMemoryTraits>;

// A GDI object (brush, font, bitmap, pen, region).
template <typename T>
struct GdiObjectTraits {
  using Handle = T;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle handle) { DeleteObject(handle); }
};
template <typename T>
using GdiObject = ScopedHandle<GdiObjectTraits<T>>;

// A memory device context made with CreateCompatibleDC.
struct MemoryDcTraits {
  using Handle = HDC;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle handle) { DeleteDC(handle); }
};
using MemoryDc = ScopedHandle<MemoryDcTraits>;

// An icon loaded or created by the program.
struct IconTraits {
  using Handle = HICON;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle handle) { DestroyIcon(handle); }
};
using IconHandle = ScopedHandle<IconTraits>;

// A window the program created and destroys. A child window goes with its parent, so one
// that is no longer a window is left alone.
struct WindowTraits {
  using Handle = HWND;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle handle) {
    if (IsWindow(handle)) {
      DestroyWindow(handle);
    }
  }
};
using OwnedWindow = ScopedHandle<WindowTraits>;

// The back buffer of a paint: a memory DC compatible with the painted DC, with `bitmap`
// selected into it for the buffer's lifetime.
class DoubleBuffer {
 public:
  DoubleBuffer(HDC target, HBITMAP bitmap) : dc_(CreateCompatibleDC(target)) {
    if (dc_) {
      old_bitmap_ = SelectObject(dc_.get(), bitmap);
    }
  }
  ~DoubleBuffer() {
    if (dc_) {
      SelectObject(dc_.get(), old_bitmap_);
    }
  }
  DoubleBuffer(const DoubleBuffer&) = delete;
  DoubleBuffer& operator=(const DoubleBuffer&) = delete;

  HDC dc() const { return dc_.get(); }
  // Copies `area` of the buffer to the same place in `target`.
  void CopyTo(HDC target, const RECT& area) const {
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_.get(),
           area.left, area.top, SRCCOPY);
  }

 private:
  MemoryDc dc_;
  HGDIOBJ old_bitmap_ = nullptr;
};

// A COM interface pointer, released once; movable.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() { Reset(); }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ComPtr(ComPtr&& other) noexcept : ptr_(other.Take()) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      Reset();
      ptr_ = other.Take();
    }
    return *this;
  }

  void Reset() {
    if (ptr_ != nullptr) {
      std::exchange(ptr_, nullptr)->Release();
    }
  }
  // The pointer, no longer owned: the caller releases it.
  T* Take() { return std::exchange(ptr_, nullptr); }

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  // For a function that hands out an interface: releases the held one first.
  T** out() {
    Reset();
    return &ptr_;
  }
  // The same, for the functions that take the pointer's address as void**.
  void** out_void() { return reinterpret_cast<void**>(out()); }
  explicit operator bool() const { return ptr_ != nullptr; }

 private:
  T* ptr_ = nullptr;
};

// OLE for the calling thread, from construction (or Start) to End / destruction.
class OleScope {
 public:
  OleScope() = default;
  ~OleScope() { End(); }
  OleScope(const OleScope&) = delete;
  OleScope& operator=(const OleScope&) = delete;
  bool Start() {
    if (!started_) {
      started_ = SUCCEEDED(OleInitialize(nullptr));
    }
    return started_;
  }
  void End() {
    if (started_) {
      OleUninitialize();
      started_ = false;
    }
  }
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace kv
