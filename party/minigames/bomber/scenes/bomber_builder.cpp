/*
 * Puts together one bomber: a physics root with a round collider, a separate drawn body, and the
 * BombPlayer that steers both. The root carries position and collisions while the body child takes
 * the facing, so turning never disturbs the physics. Humans and bots get the same parts and differ
 * only in the star.
 */
#include "party/minigames/bomber/scenes/bomber_builder.h"

#include "party/framework/party_slots.h"
#include "party/minigames/bomber/arena/bomber_arena.h"
#include "party/minigames/bomber/bomb_game_controller.h"
#include "party/minigames/bomber/bomb_player.h"
#include "party/minigames/bomber/scenes/bomb_prefabs.h"
#include "party/minigames/bomber/scenes/bomber_sprites.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/joystick.h"

namespace sg::bomber_scene {

namespace {
constexpr float kRadius = 0.4f;
// A bot's push of 5 settles near 3.3 units a second and it slides about a third of a unit once
// it lets go, well inside its tile.
constexpr float kMass = 0.15f;
// Push and drag balance at 5 / (0.15 × 10) = 3.33 units a second, and the slide after the push
// ends is about 3.33 / 10 = 0.33. Changing the mass, the drag or BombPlayer's speed shifts both.
constexpr float kDrag = 10;
constexpr Color kShadow = Color::Rgb8(0, 0, 0, 60);
constexpr Color kNose = Color::Rgb8(40, 36, 52);
}  // namespace

BombPlayer* BuildBomber(GameObject& parent, int slot, BombGameController& controller,
                        Joystick* stick, bool human) {
  GameObject* root = GameObject::Create("", &parent);
  PartySlots::MakeParticipant(*root, slot);
  root->transform().SetPosition({bomber_arena::StartPosition(slot), 0});
  auto* rb = root->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(kMass);
  rb->SetDrag(kDrag);
  rb->SetFreezeRotation(true);
  root->AddComponent<CircleCollider2D>()->SetRadius(kRadius);

  // The shadow hangs on the root, not the body, so its offset keeps its direction while the bomber
  // turns.
  AddScaledSprite(root, "Shadow", {0.04f, -0.05f}, 0, {2 * kRadius + 0.04f, 2 * kRadius + 0.04f},
                  kShadow, Sprite::Circle(), order::kBomberShadow);
  GameObject* look = GameObject::Create("Body", root);
  AddScaledSprite(look, "Rim", {0, 0}, 0, {2 * kRadius + 0.06f, 2 * kRadius + 0.06f},
                  Color::White(), Sprite::Circle(), order::kBomber);
  AddScaledSprite(look, "Paint", {0, 0}, 0, {2 * kRadius, 2 * kRadius}, PartySlots::Colour(slot),
                  Sprite::Circle(), order::kBomber + 1);
  // The nose points along +y because a facing of 0 degrees means up the screen.
  AddScaledSprite(look, "Nose", {0, kRadius * 0.62f}, 0, {0.22f, 0.16f}, kNose, Sprite::Triangle(),
                  order::kBomber + 2);
  SpriteRenderer* star = AddScaledSprite(look, "Star", {0, -0.05f}, 0, {0.3f, 0.3f}, Color::White(),
                                         Sprite::Star(), order::kBomber + 2);

  auto* player = root->AddComponent<BombPlayer>();
  player->rb = rb;
  player->look = look;
  // Only a human's star is handed over; BombPlayer::Start hides it if a bot has taken over the
  // slot by then.
  if (human)
    player->humanMark = &star->gameObject();
  else
    star->gameObject().SetActive(false);
  // The stick may be null, in which case BombPlayer reads the input of the player number set
  // below.
  player->stick = stick;
  player->player = slot;
  player->controller = &controller;
  player->outEffect = OutEffectPrefab(slot);
  return player;
}

}  // namespace sg::bomber_scene
