/*
 * Moves a bot by one limited step per physics tick towards a target picked from the ball's height
 * against the lower edge of the puck box. Nothing moves until the enable timer has set
 * `StartThink` and a ball is known. The boxes and the starting line are read once at start.
 */
#include "party/minigames/soccer/ai_script.h"

#include <algorithm>

#include "party/minigames/common/sense.h"
#include "party/minigames/soccer/move_towards.h"
#include "party/minigames/soccer/soccer_tags.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg {

namespace {
constexpr float kMinHoldSpeed = 0.8f;
constexpr float kMaxHoldSpeed = 5;

}  // namespace

AiScript::AiScript() {
  Expose("Think", [this] { StartThink = true; });
}

void AiScript::Start() {
  if (!rb)
    rb = gameObject().GetComponent<Rigidbody2D>();
  if (rb)
    startingPosition = rb->position();
  playerBoundary = Boundary::FromHolder(PlayerBoundaryHolder.get());
  puckBoundary = Boundary::FromHolder(PuckBoundaryHolder.get());
}

void AiScript::OnEnable() {
  Invoke("Think", kThinkDelay);
}

void AiScript::FixedUpdate() {
  if (!StartThink || !rb)
    return;
  if (CheckTarget) {
    // The sensor's value replaces `Puck` even when it is null, and the bot then stands still.
    if (auto* sense = CheckTarget->GetComponent<Sense>())
      Puck = sense->Puck;
  }
  if (!Puck)
    return;
  const Vec2 ball = Puck->position();
  float speed = 0;
  if (ball.y < puckBoundary.Down) {
    // The flag lets the offset be drawn once per drop below the zone; a fresh draw each step would
    // make the target jitter.
    if (isFirstTimeInOpponentsHalf) {
      isFirstTimeInOpponentsHalf = false;
      offsetXFromTarget = Random::Range(-1.0f, 1.0f);
    }
    speed = Random::Range(kMinHoldSpeed, kMaxHoldSpeed);
    // Clamping needs its lower limit first, so the sides are sorted in case they were placed the
    // other way round.
    const float lo = std::min(playerBoundary.Left, playerBoundary.Right);
    const float hi = std::max(playerBoundary.Left, playerBoundary.Right);
    targetPosition = {std::clamp(ball.x + offsetXFromTarget, lo, hi), startingPosition.y};
  } else {
    isFirstTimeInOpponentsHalf = true;
    // At a maximum of 4 and f = 0.5, the speed lies between 2 and 4.
    const float f = Random::Range(0.5f, 1.0f);
    speed = Random::Range(MaxMovementSpeed * f, MaxMovementSpeed);
    targetPosition = playerBoundary.Clamp(ball);
  }
  rb->MovePosition(
      soccer::MoveTowards(rb->position(), targetPosition, speed * Time::fixedDeltaTime()));
}

void AiScript::OnTriggerEnter2D(Collider2D& other) {
  other.gameObject().SetTag(std::string(soccer_tags::kField));
}

}  // namespace sg
