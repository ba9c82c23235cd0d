/*
 * Holds what the climber and the enemies share: their look, facing, starting place and reaction to
 * a hit. Awake publishes each one through the static `player` or `enemy`, which other classes use
 * to reach them. The look can be replaced at any time: ChooseCharacter swaps the Graphics object
 * and refreshes graphicsProperty, from which the gun height, the facing and the clips are then
 * taken. The facing itself is kept in facingRight_, so it outlives the figure it was applied to.
 */
#include "games/stairs_shooter/character.h"

#include "games/stairs_shooter/boss_manager.h"
#include "games/stairs_shooter/character_graphics.h"
#include "games/stairs_shooter/character_manager.h"
#include "games/stairs_shooter/cj_character_movement.h"
#include "games/stairs_shooter/enemy_shooter.h"
#include "games/stairs_shooter/stairs.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "games/stairs_shooter/stairs_manager.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/input/input.h"
#include "platform/time/time.h"

namespace sg::stairs {

namespace {
// The figure faces sideways, turned a little toward the camera so its face reads.
constexpr float kYawRight = 125;
constexpr float kYawLeft = -125;
}  // namespace

Ref<Character> Character::player;
Ref<Character> Character::enemy;

Character::Character() {
  Expose("FlipCharacter", [this] { FlipCharacter(); });
}

void Character::Awake() {
  movement = GetComponentOf();
  if (Graphics)
    graphicsProperty = Graphics->GetComponentInChildren<CharacterGraphics>();
  if (isPlayer) {
    player = this;
  } else {
    enemy = this;
    // An enemy belongs one stair above the climber, which needs the climber's Awake to have run
    // already; otherwise currentStair keeps its own value.
    if (movement && player && player->movement)
      movement->currentStair = player->movement->currentStair + 1;
  }
}

CJCharacterMovement* Character::GetComponentOf() const {
  return gameObject().GetComponent<CJCharacterMovement>();
}

void Character::Start() {
  if (!isPlayer)
    return;
  StairsManager* manager = StairsManager::instance;
  Stairs* first = manager ? manager->StairAt(0) : nullptr;
  // The check for no steps also protects size() - 1 below, which would wrap around at zero.
  if (first == nullptr || first->steps.empty())
    return;
  transform().SetPosition(first->StepPosition(first->steps.size() - 1));
  // The climber faces the middle: at x > 0 it is turned left, otherwise right.
  SetFacingRight(!isRightOriented());
}

void Character::Update() {
#ifndef NDEBUG
  // Development aids: a new look, a climb.
  if (Input::GetKeyDown("R") && CharacterManager::instance)
    ChooseCharacter(CharacterManager::instance->GetRandomChar());
  if (Input::GetKeyDown("K") && movement)
    movement->ClimbStairs();
#endif
}

// The side of the middle the character stands on, not the way it faces; x = 0 counts as the left
// side.
bool Character::isRightOriented() const {
  return transform().position().x > 0;
}

void Character::RemoveTagsFromPieces() {
  if (!graphicsProperty)
    return;
  if (graphicsProperty->head)
    graphicsProperty->head->SetTag(std::string(kUntaggedTag));
  if (graphicsProperty->body)
    graphicsProperty->body->SetTag(std::string(kUntaggedTag));
}

void Character::ShootPlayer() {
  if (auto* shooter = gameObject().GetComponent<EnemyShooter>())
    shooter->ShootPlayer();
}

// An empty prefab leaves the present look alone, so the empty result of BossManager::GetRandomChar
// is harmless here. The new figure takes over the old one's parent and local position.
void Character::ChooseCharacter(const Prefab& newObj) {
  if (!newObj || !Graphics)
    return;
  Transform* parent = Graphics->transform().parent();
  const Vec3 local = Graphics->transform().localPosition();
  // Hides the old figure at once, whenever its destruction takes effect.
  Graphics->SetActive(false);
  Destroy(Graphics.get());
  GameObject* clone = newObj.Instantiate(parent ? &parent->gameObject() : nullptr);
  clone->transform().SetLocalPosition(local);
  Graphics = clone;
  graphicsProperty = clone->GetComponentInChildren<CharacterGraphics>();
  if (gunHolder && graphicsProperty) {
    Vec3 at = gunHolder->transform().localPosition();
    // Only the height changes with the look; the holder keeps its x and z.
    at.y = graphicsProperty->gunHeight;
    gunHolder->transform().SetLocalPosition(at);
  }
  // The clone comes with its prefab's own rotation, so the stored facing has to be applied again.
  ApplyFacing();
}

void Character::BecomeNormal() {
  if (RandomizeGraphics && CharacterManager::instance)
    ChooseCharacter(CharacterManager::instance->GetRandomChar());
}

void Character::BecomeBoss() {
  isBoss = true;
  // Without a BossManager the character is still marked as a boss, but keeps its life and look.
  if (BossManager* bosses = BossManager::instance) {
    life = bosses->GetBossLife();
    ChooseCharacter(bosses->GetRandomChar());
  }
}

void Character::FlipCharacter() {
  SetFacingRight(!facingRight_);
}

void Character::SetFacingRight(bool right) {
  facingRight_ = right;
  ApplyFacing();
}

void Character::ApplyFacing() {
  if (graphicsProperty && graphicsProperty->figureRoot)
    graphicsProperty->figureRoot->transform().SetLocalEulerAngles(
        {0, facingRight_ ? kYawRight : kYawLeft, 0});
  if (gunMount) {
    Transform& mount = gunMount->transform();
    Vec3 scale = mount.localScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of 2 becomes -2
    // facing left, stays -2 if applied again, and returns to 2 facing right.
    scale.x = (facingRight_ ? 1.0f : -1.0f) * std::fabs(scale.x);
    mount.SetLocalScale(scale);
  }
}

void Character::Flinch() {
  if (isDead() || !Graphics)
    return;
  StartCoroutine(Stagger());
}

Routine Character::Stagger() {
  // Holds on to the figure that was hit. If ChooseCharacter replaces it meanwhile, the loop ends
  // when the old one is gone and the new one is not pushed.
  const Ref<GameObject> look = Graphics;
  // Away from the climber: an enemy left of the middle is pushed further left.
  const float away = isRightOriented() ? 1.0f : -1.0f;
  PlayClip("Dizzy", 0.05f);
  for (float t = 0; t < 0.3f && look; t += Time::deltaTime()) {
    // Fades from 0.12 units to 0 over 0.3 seconds, for example 0.06 at 0.15 seconds. The x is set
    // outright, not added to, so overlapping staggers do not pile up; the figure's resting local x
    // is taken to be 0.
    const float push = 0.12f * (1 - t / 0.3f);
    Vec3 at = look->transform().localPosition();
    at.x = away * push;
    look->transform().SetLocalPosition(at);
    co_await NextFrame();
  }
  if (look) {
    Vec3 at = look->transform().localPosition();
    at.x = 0;
    look->transform().SetLocalPosition(at);
  }
  co_await WaitForSeconds(0.3f);
  // A retreating boss is climbing by now: its climb says what it plays.
  if (!isDead() && !(movement && movement->isClimbing))
    PlayClip("Aim", 0.15f);
}

void Character::PlayClip(std::string_view clip, float fade) {
  if (!graphicsProperty || !graphicsProperty->animator)
    return;
  Animator& animator = *graphicsProperty->animator;
  // Asking for the clip that is already current does not restart it, so a second hit during
  // "Dizzy" lets it run on.
  if (!animator.enabled() || animator.currentClip() == clip)
    return;
  animator.CrossFade(clip, fade);
}

}  // namespace sg::stairs
