/*
 * Keeps the camera above and behind its target, by default the leader of group 0, easing toward an
 * offset that grows with the counter's number of visible people.
 */
#include "games/crowd/cam_follower.h"

#include <algorithm>

#include "games/crowd/crowd_manager.h"
#include "games/crowd/visible_object_counter.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/log/log.h"
#include "platform/time/time.h"

namespace sg {

void camFollower::Start() {
  VisibleObjectCounter::camera = gameObject().GetComponent<Camera>();
  VisibleObjectCounter::count = 0;
}

float camFollower::DistanceFor(int visible) const {
  // The cast keeps the fraction: with 9 and 26, 50 people give 0.5 * 17 + 9 = 17.5, and counts
  // above 100 stay at 26.
  const float d = float(visible) / 100 * (remapDistance.y - remapDistance.x) + remapDistance.x;
  return std::min(d, remapDistance.y);
}

void camFollower::LateUpdate() {
  if (!target && CrowdManager::instance && !CrowdManager::instance->groups.empty()) {
    data = CrowdManager::instance->groups[0];
    if (data)
      target = data->groupLeader;
  }
  if (!target) {
    Log::Info("Player Not Found");
    return;
  }
  distance = DistanceFor(VisibleObjectCounter::count);
  positionOffset = {0, distance, -1.5f * distance};
  targetPos = target->transform().position() + positionOffset;
  // Capped at 1, so a frame longer than 0.05 s lands on the spot instead of overshooting it.
  const float t = std::min(1.0f, kFollow * Time::deltaTime());
  transform().SetPosition(Vec3::Lerp(transform().position(), targetPos, t));
}

}  // namespace sg
