/*
 * Steers a character over the navigation mesh in two modes, chosen by `isAware`. While wandering,
 * Update heads for `wanderPoint` and redraws it on arrival or when the agent is too slow. A tagged
 * character entering the trigger switches to chasing, until a timer runs out or the target becomes
 * inactive. Both modes send their destination through Steer.
 */
#include "games/arena_brawler/w_bot_steering.h"

#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/w_character.h"
#include "platform/core/game_object.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics3d/collider.h"
#include "platform/random/random.h"

namespace sg {

namespace {
constexpr float kRadiusMin = 30, kRadiusMax = 70;
}  // namespace

bool WBotSteering::NextWanderPoint(Vec3 from, float radius, Vec3& point) {
  const Vec3 guess = from + Random::insideUnitSphere() * radius;
  NavMeshHit hit;
  if (!NavMesh::SamplePosition(guess, hit, radius, NavMesh::kAllAreas))
    return false;
  // Only x and z come from the mesh; the height stays that of `from`.
  point = {hit.position.x, from.y, hit.position.z};
  return true;
}

void WBotSteering::Start() {
  wanderRadius = Random::Range(kRadiusMin, kRadiusMax);
  // If the first draw fails, the wander point is the bot's own position. Update counts that as
  // reached and draws again.
  wanderPoint = transform().position();
  Redraw();
}

void WBotSteering::Redraw() {
  NextWanderPoint(transform().position(), wanderRadius, wanderPoint);
}

void WBotSteering::Steer(Vec3 destination) {
  if (!agent || !agent->enabled() || !agent->isOnNavMesh())
    return;
  // The same destination again plans nothing new.
  if (hasHeading_ && heading_ == destination)
    return;
  heading_ = destination;
  // When the agent refuses the destination, hasHeading_ stays false, so the next call with the
  // same point tries again.
  hasHeading_ = agent->SetDestination(destination);
}

void WBotSteering::Update() {
  if (!character || !character->Walk || !agent)
    return;
  if (isAware) {
    if (followThisCharacter && followThisCharacter->activeInHierarchy())
      Steer(followThisCharacter->transform().position());
    else
      isAware = false;
    return;
  }
  Vec3 offset = wanderPoint - transform().position();
  // Height is left out, so a point above or below the bot can still count as reached.
  offset.y = 0;
  if (offset.Length() < kArrived)
    Redraw();
  else
    Steer(wanderPoint);
  agent->speed = wanderSpeed;
  Vec3 v = agent->velocity();
  v.y = 0;
  if (v.Length() < kStuckSpeed)
    Redraw();
}

void WBotSteering::OnTriggerEnter(Collider& other) {
  GameObject& seen = other.gameObject();
  if (&seen == &gameObject())
    return;
  if (!seen.CompareTag(arena_keys::kBotTag) && !seen.CompareTag(arena_keys::kPlayerTag))
    return;
  followThisCharacter = &seen;
  isAware = true;
  StartCoroutine(ForgetLater());
}

Routine WBotSteering::ForgetLater() {
  co_await WaitForSecondsRealtime{Random::Range(4.0f, 8.0f)};
  // Clearing the flag is enough to end the chase, because Update reads followThisCharacter only
  // while `isAware` is set.
  isAware = false;
}

}  // namespace sg
