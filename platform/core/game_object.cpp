/*
 * Connects game objects to their World, which handles creation, destruction and scene-wide
 * searches, while each object keeps its own active flag, component list and lookup cache. Changes
 * to the flag or the list are made locally first and then reported to the world. Whether an object
 * is active in the hierarchy is worked out on demand and cached per activation epoch.
 */
#include "platform/core/game_object.h"

#include "platform/time/time.h"

namespace sg {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  // The `false` leaves out inactive objects; returning true from the callback ends the walk, so
  // the first match in scene order is kept.
  World::Current().ForEachObject(false, [&](GameObject& go) {
    if (go.name() != name)
      return false;
    found = &go;
    return true;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  World::Current().ForEachObject(false, [&](GameObject& go) {
    if (go.tag() != tag)
      return false;
    found = &go;
    return true;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  World::Current().ForEachObject(false, [&](GameObject& go) {
    if (go.tag() == tag)
      out.push_back(&go);
    return false;
  });
  return out;
}

bool GameObject::activeInHierarchy() const {
  // The cached answer counts only for the epoch it was computed in, so any change to an ancestor's
  // flag or to parentage has to move the epoch on.
  const uint64_t epoch = world_->activationEpoch();
  if (activeEpoch_ == epoch)
    return activeCache_;
  bool active = true;
  for (const Transform* t = &transform_; t != nullptr && active; t = t->parent())
    active = t->gameObject().activeSelf_;
  activeCache_ = active;
  activeEpoch_ = epoch;
  return active;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || isDestroyed())
    return;
  // Read before the flag flips, since the world needs the old effective state: under an inactive
  // parent it is false both before and after.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  world_->OnActiveFlagChanged(*this);
  world_->OnActiveChanged(*this, was);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  // A cached "no such component" entry would otherwise hide the newcomer from GetComponent.
  lookups_.clear();
  world_->OnComponentAttached(*raw);
  return raw;
}

bool GameObject::SendMessage(std::string_view operation, std::string_view arg) {
  bool handled = false;
  // Indexing and rereading the size keep the loop valid if an operation attaches components; those
  // added are reached too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // There is no early exit, so later components still get the call after one has handled it.
    if (!c->isDestroyed() && c->CallOperation(operation, arg))
      handled = true;
  }
  return handled;
}

void Destroy(GameObject* object, float delaySeconds) {
  if (object == nullptr)
    return;
  World::Current().Destroy(*object, delaySeconds, Time::timeAsDouble());
}

void Destroy(Component* component, float delaySeconds) {
  if (component == nullptr)
    return;
  World::Current().Destroy(*component, delaySeconds, Time::timeAsDouble());
}

void DestroyImmediate(GameObject* object) {
  if (object == nullptr)
    return;
  World::Current().DestroyNow(*object);
}

}  // namespace sg
