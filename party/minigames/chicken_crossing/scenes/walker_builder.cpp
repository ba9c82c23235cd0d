/*
 * Builds a complete walker: a physics body with its finder and sounds, a separate look that holds
 * the parts showing its facing, and a knock-down handler on a neighbouring object. All of them are
 * created first and then wired into the player component, which is returned. The spec decides the
 * variations, such as human or bot and bank game or not.
 */
#include "party/minigames/chicken_crossing/scenes/walker_builder.h"

#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_slots.h"
#include "party/minigames/chicken_crossing/chikken_player.h"
#include "party/minigames/chicken_crossing/chikken_tags.h"
#include "party/minigames/chicken_crossing/hit_controller.h"
#include "party/minigames/chicken_crossing/scenes/chikken_prefabs.h"
#include "party/minigames/chicken_crossing/scenes/street_sprites.h"
#include "party/minigames/common/target_finder.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/joystick.h"

namespace sg::street_scene {

namespace {

// Sets both the collider and the drawn sizes, so the picture and the collision stay in step when
// it changes.
constexpr float kRadius = 0.3f;
constexpr float kSearch = 30;  // the whole street
constexpr float kDrag = 6;     // a shove dies out within a step or two

// Draws the flattened figure as wide ovals in place of circles: the rim is 0.74 by 0.52 and the
// paint 0.68 by 0.46, which leaves an even white edge of 0.03.
GameObject* BuildKnockedFigure(GameObject& holder, int slot) {
  GameObject* figure = GameObject::Create("KnockedDown", &holder);
  const Color colour = PartySlots::Colour(slot);
  AddScaledSprite(figure, "Rim", {0, 0}, 0, {2 * kRadius + 0.14f, 2 * kRadius - 0.08f},
                  Color::White(), Sprite::Circle(), order::kKnocked);
  AddScaledSprite(figure, "Paint", {0, 0}, 0, {2 * kRadius + 0.08f, 2 * kRadius - 0.14f}, colour,
                  Sprite::Circle(), order::kKnocked + 1);
  AddScaledSprite(figure, "Dizzy", {0, 0}, 0, {2 * kRadius + 0.4f, 2 * kRadius + 0.4f},
                  Color::Rgb8(255, 255, 255, 200), Sprite::Ring(0.08f), order::kKnocked + 2);
  for (const float x : {-0.16f, 0.16f})
    AddScaledSprite(figure, "Star", {x, 0.28f}, 0, {0.16f, 0.16f}, Color::White(), Sprite::Star(),
                    order::kKnocked + 3);
  // Starts hidden, since the walker is on its feet when the match begins; the hit controller holds
  // the pointer to it.
  figure->SetActive(false);
  return figure;
}

}  // namespace

ChikkenPlayer* BuildWalker(GameObject& parent, const WalkerSpec& spec) {
  const int slot = spec.slot;
  GameObject* root = GameObject::Create("", &parent);
  PartySlots::MakeParticipant(*root, slot);
  root->transform().SetPosition({spec.start, 0});
  auto* rb = root->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetDrag(kDrag);
  // Off-centre bumps would otherwise spin the body, and the shadow and look under it with it.
  rb->SetFreezeRotation(true);
  root->AddComponent<CircleCollider2D>()->SetRadius(kRadius);
  auto* source = root->AddComponent<AudioSource>();
  auto* finder = root->AddComponent<TargetFinder>();
  finder->checkRadius = kSearch;
  // The same layer the yard chickens are put on, so the two must change together or the finder has
  // nothing to find.
  finder->CheckLayers = LayerMask::Bit(chikken_tags::PickUpLayer());

  AddScaledSprite(root, "Shadow", {0.04f, -0.05f}, 0, {2 * kRadius + 0.04f, 2 * kRadius + 0.04f},
                  Color::Rgb8(0, 0, 0, 60), Sprite::Circle(), order::kWalkerShadow);
  // A child of its own, so it can turn without the root. The beak, star and carry point hang under
  // it and turn along, while the shadow stays under the root and keeps its offset to one side.
  GameObject* look = GameObject::Create("Body", root);
  AddScaledSprite(look, "Rim", {0, 0}, 0, {2 * kRadius + 0.08f, 2 * kRadius + 0.08f},
                  Color::White(), Sprite::Circle(), order::kWalker);
  AddScaledSprite(look, "Paint", {0, 0}, 0, {2 * kRadius, 2 * kRadius}, PartySlots::Colour(slot),
                  Sprite::Circle(), order::kWalker + 1);
  AddScaledSprite(look, "Beak", {0, kRadius * 0.7f}, 0, {0.2f, 0.16f}, kInk, Sprite::Triangle(),
                  order::kWalker + 2);
  SpriteRenderer* star = AddScaledSprite(look, "Star", {0, -0.06f}, 0, {0.26f, 0.26f},
                                         Color::White(), Sprite::Star(), order::kWalker + 2);
  GameObject* carry = GameObject::Create("CarryPoint", look);
  // In front of the beak at 0.38 from the centre, just outside the rim's radius of 0.34; a turn of
  // the look swings it round the walker.
  carry->transform().SetLocalPosition({0, kRadius + 0.08f, 0});

  // Placed beside the walker and not under it, so it stays active and can go on working if the
  // walker's own object is switched off.
  GameObject* holder =
      GameObject::Create("HitController" + std::string(PartySlots::ColourName(slot)), &parent);
  auto* hit = holder->AddComponent<HitController>();
  hit->Player = root;
  hit->knockedFigure = BuildKnockedFigure(*holder, slot);
  hit->Source = holder->AddComponent<AudioSource>();
  hit->HitSound = GameClips::Get(clip_names::kHit);
  hit->CarHitSound = GameClips::Get(clip_names::kSkid);

  auto* walker = root->AddComponent<ChikkenPlayer>();
  walker->rb = rb;
  walker->look = look;
  walker->Source = source;
  walker->CheckTarget = finder;
  // This flag decides which of two fields is filled below: a bank game gets the holder object,
  // other games its hit controller component. The field not chosen keeps its default, so code
  // using them has to check the flag first.
  walker->isBankGame = spec.bank;
  if (spec.bank)
    walker->HitControllerObject = holder;
  else
    walker->HitController = hit;
  walker->HomeTransform = spec.home;
  walker->ChikkenObject = spec.carried;
  walker->ChikkenTransform = carry;
  // Two puffs from one prefab maker, told apart only by tint: white for this one and yellow for
  // the spark.
  walker->Hit = PuffPrefab(Color::White());
  walker->spark = PuffPrefab(Color::Rgb8(255, 214, 80));
  walker->MoveSpeed = spec.moveSpeed;
  walker->Step1 = GameClips::Get(clip_names::kLandLight);
  walker->Step2 = GameClips::Get(clip_names::kLandSoft);
  walker->ChickenSound = GameClips::Get(clip_names::kPowerUp);
  walker->stick = spec.stick;
  walker->player = slot;
  // Slots count from 0 but the axis names from 1, so slot 0 reads "Horizontal1" and "Vertical1".
  // These strings must match the names of the input axes.
  walker->HorizontalAxys = "Horizontal" + std::to_string(slot + 1);
  walker->VertivcalAxys = "Vertical" + std::to_string(slot + 1);
  // The walkers of the top homes start facing down the screen, towards the yard.
  walker->RotationAngle = spec.start.y > 0 ? 180.0f : 0.0f;
  // The star is built for everyone and switched off for bots, whose humanMark is left unset.
  if (spec.human)
    walker->humanMark = &star->gameObject();
  else
    star->gameObject().SetActive(false);
  return walker;
}

}  // namespace sg::street_scene
