/*
 * Starts bumper cars matches for the tests and gives them direct handles on cars, balls, goal
 * lines and walls. StartMatch must come first, since the lookups go through the running match, and
 * RunToStart then passes the countdown. Balls can be placed and scored by hand, without waiting
 * for the launcher.
 */
#include "party/bumper_cars/bumper_fixture.h"

#include "app/build_list/build_list.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "party/minigames/bumper_cars/bumper_tags.h"
#include "platform/core/game_object.h"
#include "platform/host/host_activity.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/prefs/pref_store.h"

namespace sg::testing {

void BumperFixture::StartMatch(const BumperSetUp& setUp) {
  PartyMatchFixture::StartMatch(
      "Bumpercar", {setUp.playerNumers, setUp.needBot, setUp.tournament, setUp.autopilot});
}

void BumperFixture::RunToStart() {
  RunSeconds(1.21);
}

BallPlayerscript* BumperFixture::Script(int slot) {
  GameObject* car = Car(slot);
  return car != nullptr ? car->GetComponent<BallPlayerscript>() : nullptr;
}

std::vector<MetalBallScript*> BumperFixture::Balls() {
  std::vector<MetalBallScript*> balls;
  for (MetalBallScript* ball : GameObject::FindObjectsOfType<MetalBallScript>()) {
    // A ball already marked for destruction can still be found, so it is left out.
    if (!ball->gameObject().isDestroyPending())
      balls.push_back(ball);
  }
  return balls;
}

MetalBallScript* BumperFixture::PlaceBall(Vec2 position, Vec2 velocity) {
  GameObject* ball = game().ball.Instantiate({position, 0}, Quat::Identity());
  auto* script = ball->GetComponent<MetalBallScript>();
  script->Speed = 0;
  Frame();  // started: its own launch velocity is 0
  script->rb->SetVelocity(velocity);
  // The script's own record of its motion is set to match the body: (0, -4) gives a mySpeed of 4.
  script->oldVel = velocity;
  script->mySpeed = velocity.Length();
  return script;
}

void BumperFixture::Score(MetalBallScript& ball, int side) {
  // Calls the handler directly, so no physics step is needed and the ball may be anywhere.
  ball.OnTriggerEnter2D(*GoalLine(side)->GetComponent<Collider2D>());
}

GameObject* BumperFixture::GoalLine(int side) {
  // Unlike WallLines, this list is not in side order, so the index is translated.
  return game().PlayerLines[size_t(BumperCarGameController::GoalLineIndex(side))].get();
}

GameObject* BumperFixture::Wall(int side) {
  return game().WallLines[size_t(side)].get();
}

}  // namespace sg::testing
