/*
 * Turns the ball's contacts into play: touching a participant adds a kick, and entering a goal
 * mouth reports the goal to the controller and vibrates. Without a controller, goals are ignored
 * but kicks still work.
 */
#include "party/minigames/soccer/ball_script.h"

#include "party/framework/party_slots.h"
#include "party/minigames/soccer/soccer_game_controller.h"
#include "party/minigames/soccer/soccer_tags.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "shell/settings/options_intro.h"

namespace sg {

void BallScript::Awake() {
  if (!rb)
    rb = gameObject().GetComponent<Rigidbody2D>();
}

void BallScript::OnCollisionEnter2D(const Collision2D& collision) {
  if (!rb || collision.gameObject == nullptr ||
      !collision.gameObject->CompareTag(PartySlots::kParticipantTag) ||
      collision.contactCount() == 0)
    return;
  // Points from the contact to the ball's centre: a touch 0.2 to its left gives (0.2, 0), and so
  // an impulse of (5, 0) at force 5.
  const Vec2 away = rb->position() - collision.GetContact(0).point;
  // A zero vector has no direction to normalise, so it gives no kick.
  if (away.Length() > 0)
    rb->AddForce(away.Normalized() * force, ForceMode2D::kImpulse);
}

void BallScript::OnTriggerEnter2D(Collider2D& other) {
  if (!SGC)
    return;
  GameObject& zone = other.gameObject();
  if (zone.CompareTag(soccer_tags::kRedTeam)) {
    SGC->BlueGoal();
    Haptics::Vibrate();
  } else if (zone.CompareTag(soccer_tags::kBlueTeam)) {
    SGC->RedGoal();
    Haptics::Vibrate();
  }
}

}  // namespace sg
