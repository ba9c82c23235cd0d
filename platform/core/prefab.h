#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;

// A template that game code clones: a name and a function that fills a fresh root object with
// its components and children. Clones are named after the template followed by "(Clone)" and
// are awoken once the whole clone is built. An empty prefab clones nothing (returns null).
class Prefab {
 public:
  using Build = std::function<void(GameObject& root)>;

  Prefab() = default;
  Prefab(std::string name, Build build)
      : impl_(std::make_shared<Impl>(Impl{std::move(name), std::move(build)})) {}

  explicit operator bool() const { return impl_ != nullptr; }
  const std::string& name() const;

  GameObject* Instantiate(GameObject* parent = nullptr) const;
  // Position and rotation are world values, also when a parent is given.
  GameObject* Instantiate(Vec3 position, Quat rotation, GameObject* parent = nullptr) const;

 private:
  struct Impl {
    std::string name;
    Build build;
  };
  GameObject* Clone(GameObject* parent, const Vec3* position, const Quat* rotation) const;
  std::shared_ptr<const Impl> impl_;
};

}  // namespace sg
