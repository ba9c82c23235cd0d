/*
 * Sets up and steers the sumo tests. A test starts the match, waits until the wrestlers may act,
 * then moves them by writing straight to their rigid bodies.
 */
#include "party/sumo/sumo_fixture.h"

#include "party/minigames/sumo/splash_rings.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg::testing {

void SumoFixture::StartSumo(const SumoSetUp& setUp) {
  StartMatch("Sumo", setUp);
}

void SumoFixture::RunToStart() {
  RunSeconds(1.25);
}

SumoPlayer* SumoFixture::Wrestler(int slot) {
  GameObject* go = Participant(slot);
  return go != nullptr ? go->GetComponent<SumoPlayer>() : nullptr;
}

void SumoFixture::Place(int slot, Vec2 where, float degrees) {
  SumoPlayer* w = Wrestler(slot);
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_NE(w, nullptr);
  w->body->SetPosition(where);
  w->body->SetRotation(degrees);
  w->body->SetVelocity({0, 0});
  w->body->SetAngularVelocity(0);
  w->Speed = w->curSpeed = 0;  // stays facing `degrees`
}

void SumoFixture::PushIntoWater(int slot) {
  // Spaced by slot, so two pushed in one step get different spots: slot 1 goes to (20, 3), slot 2
  // to (20, 6).
  Place(slot, {20, float(slot) * 3});
}

int SumoFixture::Splashes() {
  int n = 0;
  for (SplashRings* splash : GameObject::FindObjectsOfType<SplashRings>())
    n += splash->gameObject().isDestroyPending() ? 0 : 1;
  return n;
}

}  // namespace sg::testing
