/*
 * Gathers every object below the registry when it is enabled, hides their meshes and hands out
 * random ones through a static instance.
 */
#include "games/crowd/waypoint_registry.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/log/log.h"
#include "platform/random/random.h"

namespace sg {

Ref<WaypointRegistry> WaypointRegistry::instance;

namespace {
// Depth first, each parent before its children, so an object that merely groups others is listed
// as a waypoint too.
void Collect(Transform& parent, std::vector<Ref<GameObject>>& out) {
  for (Transform* child : parent.children()) {
    out.emplace_back(&child->gameObject());
    Collect(*child, out);
  }
}
}  // namespace

void WaypointRegistry::OnEnable() {
  instance = this;
  // Enabling again would otherwise list each node twice and keep stale ones.
  nodes.clear();
  Collect(transform(), nodes);
  for (const Ref<GameObject>& node : nodes) {
    if (auto* renderer = node->GetComponent<MeshRenderer>())
      renderer->SetEnabled(false);
  }
  Log::Info("Node child count is " + std::to_string(nodes.size()));
}

GameObject* WaypointRegistry::getOneRandomNode() const {
  if (nodes.empty())
    return nullptr;
  // The upper bound is exclusive: five nodes draw 0 to 4.
  return nodes[size_t(Random::Range(0, int(nodes.size())))].get();
}

GameObject* WaypointRegistry::RandomNode() {
  return instance ? instance->getOneRandomNode() : nullptr;
}

}  // namespace sg
