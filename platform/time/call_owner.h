#pragma once

#include <memory>
#include <string_view>

namespace sg {

// What the scheduler calls back when a delayed call by name is due: a component, seen from below
// the object model, so that the clocks need not know what a component is.
class CallTarget {
 public:
  virtual void RunScheduledCall(std::string_view operation) = 0;

 protected:
  ~CallTarget() = default;
};

// The owner of a delayed call or routine. It reads as null from the moment the owner is
// destroyed (the life token is the one the owner's handles watch), so a due entry of a destroyed
// owner is dropped instead of calling into it.
class CallOwner {
 public:
  CallOwner() = default;
  CallOwner(std::weak_ptr<int> life, CallTarget* target)
      : life_(std::move(life)), target_(target) {}

  CallTarget* get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::weak_ptr<int> life_;
  CallTarget* target_ = nullptr;
};

}  // namespace sg
