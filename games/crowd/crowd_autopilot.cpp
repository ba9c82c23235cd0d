#include "games/crowd/crowd_autopilot.h"

#include <limits>

#include "games/crowd/crowd_manager.h"
#include "games/crowd/follower.h"
#include "games/crowd/player_controller.h"
#include "games/crowd/waypoint_registry.h"
#include "platform/core/game_object.h"
#include "platform/nav/nav_mesh.h"
#include "platform/time/time.h"

namespace sg {

namespace {

Vec3 Flat(Vec3 v) {
  return {v.x, 0, v.z};
}

// The way along the mesh toward `goal`: the first path corner not yet reached.
Vec3 Toward(Vec3 from, Vec3 goal) {
  NavMeshPath path;
  if (NavMesh::CalculatePath(from, goal, path) && path.corners.size() >= 2) {
    for (size_t i = 1; i < path.corners.size(); ++i) {
      const Vec3 step = Flat(path.corners[i] - from);
      if (step.Length() > 0.5f)
        return step.Normalized();
    }
  }
  return Flat(goal - from).Normalized();
}

}  // namespace

Vec3 CrowdAutopilot::Heading() {
  if (Time::time() >= nextChoice_) {
    nextChoice_ = Time::time() + kReplan;
    Choose();
  }
  return heading_;
}

void CrowdAutopilot::Choose() {
  const CrowdManager* manager = CrowdManager::instance.get();
  const auto* player = gameObject().GetComponent<PlayerController>();
  if (manager == nullptr || player == nullptr || !player->data)
    return;
  const GroupData& mine = *player->data;
  const Vec3 me = transform().position();
  const bool empty = mine.GroupCount <= 0;
  const Follower* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  Vec3 threat{};
  float threatDistance = std::numeric_limits<float>::max();
  for (const Ref<Follower>& ref : manager->followers()) {
    const Follower* f = ref.get();
    if (f == nullptr || (f->data && f->data->groupId == mine.groupId))
      continue;
    const Vec3 at = f->transform().position();
    const float d = Vec3::Distance(me, at);
    const bool takable = !f->data || f->data->GroupCount < mine.GroupCount;
    if (takable) {
      if (d < bestDistance) {
        bestDistance = d;
        best = f;
      }
    } else if (empty && d < threatDistance) {
      threatDistance = d;
      threat = at;
    }
  }
  if (empty && threatDistance < kDanger) {
    heading_ = Flat(me - threat).Normalized();
    return;
  }
  if (best != nullptr) {
    wandering_ = false;
    heading_ = Toward(me, best->transform().position());
    return;
  }
  if (!wandering_ || Vec3::Distance(Flat(me), Flat(wander_)) < 3) {
    GameObject* node = WaypointRegistry::RandomNode();
    if (node == nullptr)
      return;
    wander_ = node->transform().position();
    wandering_ = true;
  }
  heading_ = Toward(me, wander_);
}

}  // namespace sg
