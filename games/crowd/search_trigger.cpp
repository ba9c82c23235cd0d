#include "games/crowd/search_trigger.h"

#include "games/crowd/crowd_keys.h"
#include "games/crowd/follower.h"
#include "games/crowd/waypoint_registry.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/collider.h"
#include "platform/time/time.h"

namespace sg {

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

void SearchTrigger::OnTriggerEnter(Collider& other) {
  GameObject& object = other.gameObject();
  if (!crowd_keys::IsFollowerTag(object.tag()))
    return;
  auto* follower = object.GetComponent<Follower>();
  if (follower == nullptr)
    return;
  const bool free = follower->data == nullptr;
  const bool weaker = !free && group && follower->data->groupId != group->groupId &&
                      follower->data->GroupCount < group->GroupCount;
  if (!free && !weaker)
    return;
  target = &object;
  EndScan();
}

}  // namespace sg
