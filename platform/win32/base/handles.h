// Thin non-copyable owners of Win32 handles and start-ups: one type per handle kind.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <utility>

namespace kv {

// A GDI object (brush, font, bitmap, pen, region), deleted with DeleteObject.
template <typename T>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(T handle) : handle_(handle) {}
  ~GdiObject() { Reset(); }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  GdiObject& operator=(GdiObject&& other) noexcept {
    if (this != &other) {
      Reset(std::exchange(other.handle_, nullptr));
    }
    return *this;
  }
  void Reset(T handle = nullptr) {
    if (handle_ != nullptr) {
      DeleteObject(handle_);
    }
    handle_ = handle;
  }
  T get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  T handle_ = nullptr;
};

// An icon loaded or created by the program, destroyed with DestroyIcon.
class IconHandle {
 public:
  IconHandle() = default;
  explicit IconHandle(HICON icon) : icon_(icon) {}
  ~IconHandle() { Reset(); }
  IconHandle(const IconHandle&) = delete;
  IconHandle& operator=(const IconHandle&) = delete;
  void Reset(HICON icon = nullptr) {
    if (icon_ != nullptr) {
      DestroyIcon(icon_);
    }
    icon_ = icon;
  }
  HICON get() const { return icon_; }

 private:
  HICON icon_ = nullptr;
};

// A COM interface pointer, released once.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() { Reset(); }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  void Reset() {
    if (ptr_ != nullptr) {
      ptr_->Release();
      ptr_ = nullptr;
    }
  }
  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T** out() {
    Reset();
    return &ptr_;
  }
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
