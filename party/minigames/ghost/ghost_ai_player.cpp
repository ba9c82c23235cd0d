/*
 * Drives one ghost, bot or human, from its growing in to its catches. Update grows it and turns a
 * human's ghost; FixedUpdate moves it and, for a bot, steers towards the object its TargetFinder
 * last reported. A collision with a participant leads to Catch, which leaves the dead figure,
 * brings in the ghost that takes its place, reports to the controller and destroys the figure. The
 * new ghost gets this one's prefabs, so catching can go on from ghost to ghost.
 */
#include "party/minigames/ghost/ghost_ai_player.h"

#include <cmath>

#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/common/target_finder.h"
#include "party/minigames/ghost/ghost_game_controller.h"
#include "party/minigames/ghost/ghost_template_choice.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/joystick.h"

namespace sg {

Vec2 GhostAiPlayer::Axes() const {
  if (stick)
    return stick->Direction();
  return Input::PlayerAxes(player);
}

void GhostAiPlayer::Awake() {
  rb_ = gameObject().GetComponent<Rigidbody2D>();
  // A finder assigned beforehand is kept only on a scene ghost; any other takes the one on its own
  // object.
  if (!IsSceneGhost || !CheckTarget)
    CheckTarget = gameObject().GetComponent<TargetFinder>();
  if (!Source)
    Source = gameObject().GetComponent<AudioSource>();
  transform().SetLocalScale({0, 0, 0});
  if (Source && GhostLaugh)
    Source->PlayOneShot(GhostLaugh);
  AiSpeed = Random::Range(1.8f, 2.5f);
  Speed = Random::Range(1.8f, 2.5f);
  if (rb_)
    rb_->SetDrag(Random::Range(0.7f, 1.0f));
  LastRotation = transform().rotation();
}

GhostGameController* GhostAiPlayer::Controller() {
  // Looked up when first needed, then kept.
  if (!controller) {
    if (GameObject* camera = GameObject::Find("Main Camera"))
      controller = camera->GetComponent<GhostGameController>();
  }
  return controller.get();
}

void GhostAiPlayer::Update() {
  const Vec3 scale = transform().localScale();
  if (scale != NormalScale) {
    // The share of the gap closed per frame equals the frame time, capped at 1 so that a long
    // frame cannot overshoot. At 0.02 s a frame, a scale of 0 growing to 1 reaches 0.02, then
    // 0.0396.
    const float t = std::min(Time::deltaTime(), 1.0f);
    transform().SetLocalScale(scale + (NormalScale - scale) * t);
  }
  if (botControlled())
    return;
  const Vec2 axes = Axes();
  if ((axes.x == 0 && axes.y == 0) || !IsSMove) {
    // Without input the ghost holds the rotation saved by the last FixedUpdate.
    transform().SetRotation(LastRotation);
    return;
  }
  const Quat goal = Quat::Euler({0, 0, std::atan2(-axes.x, axes.y) * kRad2Deg});
  transform().SetRotation(
      Quat::Slerp(transform().rotation(), goal, Time::deltaTime() * kHumanTurnRate));
}

void GhostAiPlayer::FixedUpdate() {
  if (!rb_)
    return;
  if (IsSMove) {
    const float dt = Time::fixedDeltaTime();
    if (botControlled()) {
      Puck = CheckTarget ? CheckTarget->Puck : Ref<GameObject>();
      if (GameObject* target = Puck.get(); target != nullptr && !target->isDestroyPending()) {
        const Vec3 at = transform().position();
        const Vec3 to = target->transform().position();
        // A bot moves along its local x axis, so a target straight above gives 90 degrees, where
        // the human turn in Update takes up as 0.
        const float angle = std::atan2(to.y - at.y, to.x - at.x) * kRad2Deg;
        transform().SetRotation(
            Quat::Slerp(transform().rotation(), Quat::Euler({0, 0, angle}), dt * kBotTurnRate));
        // `MoveSpeed` was measured at the end of the previous step: a ghost faster than
        // `kPushBelow` gets no push until it has slowed down.
        if (MoveSpeed <= kPushBelow) {
          const Vec3 right = transform().right();
          rb_->AddForce(Vec2{right.x, right.y} * AiSpeed);
        }
      }
    } else {
      const Vec2 axes = Axes();
      if (axes.x != 0 || axes.y != 0)
        rb_->MovePosition(rb_->position() + axes * Speed * dt);
    }
  }
  MoveSpeed = rb_->velocity().Length();
  LastRotation = transform().rotation();
}

void GhostAiPlayer::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* figure = collision.gameObject;
  if (figure == nullptr || !figure->CompareTag(PartySlots::kParticipantTag))
    return;
  // Two ghosts on one figure in the same step catch it once; after the end nobody is caught.
  if (figure->isDestroyPending())
    return;
  GhostGameController* game = Controller();
  if (game != nullptr && game->over())
    return;
  Catch(*figure);
}

void GhostAiPlayer::Catch(GameObject& figure) {
  const Vec3 at = figure.transform().position();
  const Quat turn = figure.transform().rotation();
  deadFigure.Instantiate(at, turn);
  GhostGameController* game = Controller();
  GhostKind kind = GhostKind::kNone;
  if (game != nullptr) {
    game->AddName(figure.name());
    kind = GhostTemplateFor(figure.name(), game->slots());
  }
  const int slot = PartySlots::SlotOfName(figure.name());
  // Without a controller the kind is still kNone and no ghost comes back. The slot check keeps the
  // array index in range.
  if (kind != GhostKind::kNone && PartySlots::IsValid(slot)) {
    const Prefab& ghost =
        kind == GhostKind::kHuman ? humanGhosts[size_t(slot)] : botGhosts[size_t(slot)];
    if (GameObject* comeBack = ghost.Instantiate(at, turn)) {
      // It catches as this one does.
      if (auto* next = comeBack->GetComponent<GhostAiPlayer>()) {
        next->deadFigure = deadFigure;
        next->humanGhosts = humanGhosts;
        next->botGhosts = botGhosts;
      }
      if (game != nullptr)
        game->AddGhost(*comeBack);
    }
  }
  // Comes last because the name is read from the figure above. Once its destruction is pending,
  // OnCollisionEnter2D ignores it.
  Destroy(&figure);
}

}  // namespace sg
