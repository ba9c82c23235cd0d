/*
 * Searches the tagged cameras for the first that carries a Service, so a tagged camera without one
 * does not end the search.
 */
#include "games/human_race/host_lookup.h"

#include "games/human_race/human_race_tags.h"
#include "platform/core/game_object.h"
#include "shell/service.h"

namespace sg {

Service* MainCameraService() {
  for (GameObject* camera : GameObject::FindGameObjectsWithTag(human_race_tags::kMainCamera)) {
    if (auto* service = camera->GetComponent<Service>())
      return service;
  }
  return nullptr;
}

}  // namespace sg
