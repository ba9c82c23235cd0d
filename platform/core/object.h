#pragma once

#include <cstdint>
#include <memory>

namespace sg {

// Base of everything a weak handle (Ref) can point at: game objects and components.
// Each object owns a life token; handles watch it, so they read as null from the moment the
// object is destroyed, even though its memory is released only at the end of the frame.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique per run, never reused; handy for stable ordering and diagnostics.
  uint64_t instanceId() const { return id_; }
  bool isDestroyed() const { return life_ == nullptr; }

 protected:
  // Ends the object's life as seen through handles. Called by the world when it destroys the
  // object; the memory stays valid until the end of the frame.
  void Kill() { life_.reset(); }
  // What handles watch: expired once the object is destroyed.
  std::weak_ptr<int> lifeToken() const { return life_; }

 private:
  template <class T>
  friend class Ref;
  friend class World;

  std::shared_ptr<int> life_;
  uint64_t id_;
};

}  // namespace sg
