#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/object.h"
#include "platform/log/check.h"

namespace sg {

// A weak handle to a game object or component. It reads as null once the target is destroyed,
// so game code can keep references across frames without ever holding a dangling pointer.
// Dereferencing a null handle is a programming error and aborts with a message; test with
// `if (ref)` first, as the design's "a missing object makes the step do nothing" requires.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
  Ref(T* target) {        // NOLINT: implicit, like a pointer
    if (target != nullptr && !target->isDestroyed()) {
      life_ = target->life_;
      ptr_ = target;
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const {
    T* p = get();
    SG_CHECK(p != nullptr, "dereferenced a null or destroyed Ref");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT: lets a Ref pass where a pointer is expected

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

 private:
  std::weak_ptr<int> life_;
  T* ptr_ = nullptr;
};

}  // namespace sg
