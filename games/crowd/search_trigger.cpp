/*
 * Looks for a computer leader's next goal by growing its object's scale until a follower worth
 * taking comes in reach; if the scale nears its limit first, a random waypoint becomes the goal.
 * Update does the growing, and LateUpdate then tests the followers against the reach, also between
 * scans. Both outcomes end in EndScan, which restores the starting scale.
 */
#include "games/crowd/search_trigger.h"

#include "games/crowd/crowd_manager.h"
#include "games/crowd/follower.h"
#include "games/crowd/waypoint_registry.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg {

namespace {
// Where a follower's touch sphere sits above its feet.
constexpr float kChest = 0.88f;
}  // namespace

void SearchTrigger::Start() {
  startingScale = transform().localScale();
  scanning = true;
  target = nullptr;
}

void SearchTrigger::StartScan() {
  scanning = true;
  target = nullptr;
}

void SearchTrigger::EndScan() {
  if (!target)
    target = WaypointRegistry::RandomNode();
  scanning = false;
  transform().SetLocalScale(startingScale);
}

void SearchTrigger::Update() {
  if (!scanning)
    return;
  const float s = float(scanArea);
  const Vec3 goal{s, s, s};
  transform().SetLocalScale(
      Vec3::MoveTowards(transform().localScale(), goal, kGrowth * Time::deltaTime()));
  if (Vec3::Distance(transform().localScale(), goal) < 0.2f)
    EndScan();
}

void SearchTrigger::LateUpdate() {
  // At any size, scanning or not.
  Sense();
}

void SearchTrigger::Sense() {
  const CrowdManager* manager = CrowdManager::instance.get();
  if (manager == nullptr)
    return;
  const std::vector<Ref<Follower>>& followers = manager->followers();
  if (inside_.size() < followers.size())
    inside_.resize(followers.size(), false);
  const Vec3 centre = transform().position();
  // With radius 0.8 and followerReach 0.5, scale 1 reaches 1.3 and scale 4 reaches 3.7.
  const float reach = radius * transform().lossyScale().x + followerReach;
  const float reach2 = reach * reach;
  for (size_t i = 0; i < followers.size(); ++i) {
    Follower* f = followers[i].get();
    const bool in = f != nullptr && f->gameObject().activeInHierarchy() &&
                    (f->transform().position() + Vec3{0, kChest, 0} - centre).SqrLength() < reach2;
    // Only the step from outside to inside counts, so a follower that becomes free while already
    // in reach is not reported until it leaves and returns.
    const bool entered = in && !inside_[i];
    inside_[i] = in;
    if (entered)
      OnFollowerEnter(*f);
  }
}

void SearchTrigger::OnFollowerEnter(Follower& follower) {
  const bool free = follower.data == nullptr;
  const bool weaker = !free && group && follower.data->groupId != group->groupId &&
                      follower.data->GroupCount < group->GroupCount;
  // A group of 20 goes after a follower from a group of 12, but not from one of equal size.
  if (!free && !weaker)
    return;
  target = &follower.gameObject();
  EndScan();
}

}  // namespace sg
