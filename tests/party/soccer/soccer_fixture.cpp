/*
 * Starts soccer matches through the shared party fixture and lets a test score without playing, by
 * handing a goal mouth's collider to the ball's trigger handler.
 */
#include "party/soccer/soccer_fixture.h"

#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"

namespace sg::testing {

void SoccerFixture::StartSoccer(int playerNumers, bool tournament, bool autopilot) {
  // "NeedBot" is not read by soccer.
  StartMatch("Soccer", {.playerNumers = playerNumers,
                        .needBot = 1,
                        .tournament = tournament,
                        .autopilot = autopilot});
}

BallScript& SoccerFixture::ball() {
  return *game().BallObject->GetComponent<BallScript>();
}

void SoccerFixture::BallInto(const std::string& mouth) {
  // A wrong name fails here and leaves this helper alone; the calling test continues.
  GameObject* zone = GameObject::Find(mouth);
  ASSERT_NE(zone, nullptr) << mouth;
  ball().OnTriggerEnter2D(*zone->GetComponent<Collider2D>());
}

}  // namespace sg::testing
