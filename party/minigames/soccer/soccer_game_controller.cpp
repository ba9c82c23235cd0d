/*
 * Runs the cycle from kick-off to goal and back. RedGoal and BlueGoal lead to Goal, which updates
 * the score, deactivates the ball and reports to the match; unless that ends the match, it
 * schedules SetTransform and then Referi. The ball's active flag is the shared state: while it is
 * off, further goals are ignored.
 */
#include "party/minigames/soccer/soccer_game_controller.h"

#include <string>

#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/text.h"

namespace sg {

namespace {
constexpr float kGoalVolume = 0.45f;
constexpr float kWhistleVolume = 0.8f;

// Moves the physics body as well as the transform, so that the two agree, and clears its motion so
// nothing drifts after the kick-off. Null entries are skipped.
void Place(const Ref<GameObject>& object, Vec2 at) {
  if (!object)
    return;
  if (auto* body = object->GetComponent<Rigidbody2D>()) {
    body->SetPosition(at);
    body->SetVelocity({});
    body->SetAngularVelocity(0);
  }
  object->transform().SetPosition({at, 0});
}
}  // namespace

SoccerGameController::SoccerGameController() {
  // Invoke finds its target by these names, so they must match the strings used in Start and Goal.
  Expose("RedGoal", [this] { RedGoal(); });
  Expose("BlueGoal", [this] { BlueGoal(); });
  Expose("SetTransform", [this] { SetTransform(); });
  Expose("Referi", [this] { Referi(); });
}

void SoccerGameController::Start() {
  if (!Source)
    Source = gameObject().GetComponent<AudioSource>();
  if (Source)
    Source->SetVolume(kWhistleVolume);
  SetTransform();
  if (match) {
    match->onStartGame = [this] { Invoke("Referi", kFirstWhistle); };
  }
}

bool SoccerGameController::ballInPlay() const {
  return BallObject && BallObject->activeSelf();
}

void SoccerGameController::RedGoal() {
  Goal(PartySlots::kRedTeam);
}

void SoccerGameController::BlueGoal() {
  Goal(PartySlots::kBlueTeam);
}

void SoccerGameController::Goal(int team) {
  // A ball that rolls into a goal after the final whistle, or a second trigger while the ball
  // is already out of play, changes nothing.
  if (!match || match->IsGameOver || !ballInPlay())
    return;
  const bool red = team == PartySlots::kRedTeam;
  if (Source) {
    // Cheer and whistle share one source, so each sets its own volume before playing.
    Source->SetVolume(kGoalVolume);
    if (GoalSound)
      Source->PlayOneShot(GoalSound);
  }
  if (const Ref<GameObject>& celebration = GoalAnimation[red ? 0 : 1])
    celebration->SetActive(true);
  int& goals = red ? RedGoals : BlueGoals;
  ++goals;
  for (const Ref<Text>& label : red ? RedGoalsText : BlueGoalsText) {
    if (label)
      label->text = std::to_string(goals);
  }
  // Switched off before the match is told, so ballInPlay is already false during that call.
  BallObject->SetActive(false);
  match->AddTeamScore(team);  // the third goal ends the match here
  // Read again because the call above may have ended the match; then no kick-off is scheduled and
  // the ball stays out.
  if (!match->IsGameOver) {
    Invoke("SetTransform", kKickOffDelay);
    Invoke("Referi", kWhistleDelay);
  }
}

void SoccerGameController::SetTransform() {
  for (int slot = 0; slot < PartySlots::kCount; ++slot)
    Place(Player[size_t(slot)], Gametransform[size_t(slot)]);
  if (AiPlayer && AiPlayer != Player[1])
    Place(AiPlayer, Gametransform[1]);
  for (const Ref<GameObject>& celebration : GoalAnimation) {
    if (celebration)
      celebration->SetActive(false);
  }
  if (BallObject) {
    // Makes ballInPlay true again, so goals count from here on, 0.2 s before the whistle that
    // follows a goal.
    BallObject->SetActive(true);
    Place(BallObject, Gametransform[4]);
  }
}

void SoccerGameController::Referi() {
  if (!Source)
    return;
  Source->SetVolume(kWhistleVolume);
  if (ReferiSound)
    Source->PlayOneShot(ReferiSound);
}

}  // namespace sg
