/*
 * Picks a walking direction for the player's leader and holds it between decisions. Heading calls
 * Choose at intervals; Choose first flees if the group is empty and threatened, otherwise it keeps
 * a target, asking Scan for one when it has none, and steers along the navigation mesh. The
 * target, the goal point and the two timers persist between calls, so a decision that finds
 * nothing new carries on with the previous goal.
 */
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

constexpr float kInfinityDistance = std::numeric_limits<float>::max();

Vec3 Flat(Vec3 v) {
  return {v.x, 0, v.z};
}

// The way along the mesh toward `goal`: the first path corner not yet reached.
Vec3 Toward(Vec3 from, Vec3 goal) {
  NavMeshPath path;
  if (NavMesh::CalculatePath(from, goal, path) && path.corners.size() >= 2) {
    // Corners within 0.5 m on the ground count as reached, which avoids a heading from a near-zero
    // step. With no path, or no corner further off, the straight line to the goal is used.
    for (size_t i = 1; i < path.corners.size(); ++i) {
      const Vec3 step = Flat(path.corners[i] - from);
      if (step.Length() > 0.5f)
        return step.Normalized();
    }
  }
  return Flat(goal - from).Normalized();
}

// The nearest follower of another group that would put an empty player out.
bool NearestThreat(const CrowdManager& manager, const GroupData& mine, Vec3 me, Vec3& at) {
  // Starting at the largest float makes the final test false when no rival follower exists. The
  // position is written even for one beyond kDanger, so it means something only when the result is
  // true.
  float best = kInfinityDistance;
  for (const Ref<Follower>& ref : manager.followers()) {
    const Follower* f = ref.get();
    if (f == nullptr || !f->data || f->data->groupId == mine.groupId)
      continue;
    const float d = Vec3::Distance(me, f->transform().position());
    if (d < best) {
      best = d;
      at = f->transform().position();
    }
  }
  return best < CrowdAutopilot::kDanger;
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
  Vec3 threat;
  if (mine.GroupCount <= 0 && NearestThreat(*manager, mine, me, threat)) {
    // Fleeing leaves the target and goal untouched, so the earlier walk resumes once the danger is
    // over.
    heading_ = Flat(me - threat).Normalized();
    return;
  }
  if (!target_ && Time::time() >= nextScan_)
    Scan(mine, me);
  if (target_) {
    const Vec3 at = target_->transform().position();
    if (Vec3::Distance(me, at) > kArrived) {
      goal_ = at;
      hasGoal_ = true;
    } else {
      // As a computer leader turns toward the player: toward the nearest rival leader, until
      // the next search.
      target_ = nullptr;
      nextScan_ = Time::time() + kScanEvery;
      float best = kInfinityDistance;
      // Index 0 is the player's own group, so the search starts at 1. The goal is a snapshot of
      // the leader's position and is not updated until a later search; with no live rival the old
      // goal stays.
      for (size_t i = 1; i < manager->groups.size(); ++i) {
        const GroupRef& g = manager->groups[i];
        if (!g || g->isDead || !g->groupLeader || !g->groupLeader->activeInHierarchy())
          continue;
        const float d = Vec3::Distance(me, g->groupLeader->transform().position());
        if (d < best) {
          best = d;
          goal_ = g->groupLeader->transform().position();
          hasGoal_ = true;
        }
      }
    }
  }
  if (hasGoal_)
    heading_ = Toward(me, goal_);
}

}  // namespace sg

namespace sg {

// Relies on Choose having checked that the manager exists.
void CrowdAutopilot::Scan(const GroupData& mine, Vec3 me) {
  const CrowdManager* manager = CrowdManager::instance.get();
  // The starting best doubles as the search radius: only followers nearer than 4 m can win.
  float best = kScanArea;
  target_ = nullptr;
  for (const Ref<Follower>& ref : manager->followers()) {
    const Follower* f = ref.get();
    if (f == nullptr)
      continue;
    // Strictly smaller, as in the steal rule: with 5 of our own, a follower from a group of 4
    // qualifies and one from a group of 5 does not.
    const bool takable =
        !f->data || (f->data->groupId != mine.groupId && f->data->GroupCount < mine.GroupCount);
    const float d = Vec3::Distance(me, f->transform().position());
    if (takable && d < best) {
      best = d;
      target_ = &f->gameObject();
    }
  }
  if (!target_)
    target_ = WaypointRegistry::RandomNode();
}

}  // namespace sg
