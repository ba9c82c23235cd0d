#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// The places free followers and computer leaders walk between: every object under the
// registry's own.
class WaypointRegistry : public Component {
 public:
  static Ref<WaypointRegistry> instance;
  std::vector<Ref<GameObject>> nodes;

  void OnEnable() override;
  // A waypoint drawn uniformly; null when the scene has none.
  GameObject* getOneRandomNode() const;
  // The registry's random waypoint, or null without a registry.
  static GameObject* RandomNode();
};

}  // namespace sg
