/*
 * Clones templates into the current world: both Instantiate overloads go through Clone, which
 * creates, builds and places the root inside one batch.
 */
#include "platform/core/prefab.h"

#include "platform/core/game_object.h"

namespace sg {

const std::string& Prefab::name() const {
  static const std::string kEmpty;
  return impl_ ? impl_->name : kEmpty;
}

GameObject* Prefab::Instantiate(GameObject* parent) const {
  return Clone(parent, nullptr, nullptr);
}

GameObject* Prefab::Instantiate(Vec3 position, Quat rotation, GameObject* parent) const {
  return Clone(parent, &position, &rotation);
}

GameObject* Prefab::Clone(GameObject* parent, const Vec3* position, const Quat* rotation) const {
  if (!impl_)
    return nullptr;
  World& world = World::Current();
  // The open batch holds Awake back until the components, children and pose are all in place.
  world.BeginBatch();
  GameObject* root = world.CreateObject(impl_->name + "(Clone)", parent);
  if (impl_->build)
    impl_->build(*root);
  if (position != nullptr)
    root->transform().SetPosition(*position);
  if (rotation != nullptr)
    root->transform().SetRotation(*rotation);
  world.EndBatch();
  // Awake can run inside EndBatch; if the root was destroyed there, the caller gets null.
  return root->isDestroyed() ? nullptr : root;
}

}  // namespace sg
