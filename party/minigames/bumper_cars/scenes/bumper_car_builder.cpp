/*
 * Assembles the cars and describes how balls and explosions are made. BuildCar reads the track
 * ends and boundary holders from BuiltArena, so the arena has to be built first; it then joins the
 * body, collider, picture and sensor to a BallPlayerscript, which it returns. BallPrefab wraps a
 * recipe that dresses the root object it is given and wires up the ball's script.
 */
#include "party/minigames/bumper_cars/scenes/bumper_car_builder.h"

#include <memory>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_slots.h"
#include "party/minigames/bumper_cars/arenas/bumper_arena.h"
#include "party/minigames/bumper_cars/ball_playerscript.h"
#include "party/minigames/bumper_cars/bumper_car_game_controller.h"
#include "party/minigames/bumper_cars/bumper_tags.h"
#include "party/minigames/bumper_cars/metal_ball_script.h"
#include "party/minigames/bumper_cars/scenes/arena_builder.h"
#include "party/minigames/bumper_cars/scenes/bumper_sprites.h"
#include "party/minigames/common/flame_burst.h"
#include "party/minigames/common/sense.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics_material2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg::bumper_scene {

namespace {

constexpr Color kTyre = Color::Rgb8(40, 42, 48);
constexpr Color kShadow = Color::Rgb8(0, 0, 0, 60);
constexpr Color kSteel = Color::Rgb8(84, 92, 108);  // dark enough to stand out on the floor

// The car's picture, laid along its local x and facing the arena (local +y).
void AddPaint(GameObject* picture, int slot, Vec2 size, bool human) {
  const Color paint = PartySlots::Colour(slot);
  const float w = size.x, h = size.y;
  // The parts overlap, so each one takes a higher sorting order than what it covers; the picture
  // uses kCar up to kCar + 5.
  AddScaledSprite(picture, "Shadow", {0.04f, -0.05f}, 0, {w + 0.06f, h + 0.1f}, kShadow,
                  Sprite::Rounded(0.4f), order::kCar);
  for (int i = 0; i < 4; ++i) {
    // Tyres sit on the long edges. Each is 0.1 deep and so reaches 0.05 past the edge, while the
    // bumper drawn over it reaches 0.03, which leaves a sliver of 0.02 in view.
    const Vec2 at{(i % 2 ? 1 : -1) * w * 0.3f, (i / 2 ? 1 : -1) * h * 0.5f};
    AddScaledSprite(picture, "Tyre", at, 0, {0.26f, 0.1f}, kTyre, Sprite::Rounded(0.3f),
                    order::kCar + 1);
  }
  // A rubber bumper all round, then the body in the colour.
  AddScaledSprite(picture, "Bumper", {0, 0}, 0, {w, h + 0.06f},
                  Color::Lerp(paint, Color::Black(), 0.45f), Sprite::Rounded(0.5f),
                  order::kCar + 2);
  // Smaller than the bumper, so a darker rim shows: 0.06 at each end and 0.05 along each long
  // edge.
  AddScaledSprite(picture, "Paint", {0, 0}, 0, {w - 0.12f, h - 0.04f}, paint,
                  Sprite::Rounded(0.45f), order::kCar + 3);
  AddScaledSprite(picture, "Seat", {0, -h * 0.05f}, 0, {w * 0.28f, h * 0.55f},
                  Color::Lerp(paint, Color::Black(), 0.25f), Sprite::Rounded(0.4f),
                  order::kCar + 4);
  if (human) {
    // Players' cars carry a white star, as in every party game.
    AddScaledSprite(picture, "Star", {0, -h * 0.05f}, 0, {0.3f, 0.3f}, Color::White(),
                    Sprite::Star(), order::kCar + 5);
  }
}

}  // namespace

BallPlayerscript* BuildCar(GameObject* parent, int slot, const BumperArena& arena,
                           const BuiltArena& built, BumperCarGameController& controller, bool bot) {
  const BumperSide& side = BumperSides()[size_t(slot)];
  GameObject* car = GameObject::Create("", parent);
  PartySlots::MakeParticipant(*car, slot);
  car->SetLayer(bumper_tags::kArenaLayer);
  car->transform().SetPosition({built.trackCentres[size_t(slot)], 0});
  // After this turn the car's local x lies along its side and its local y faces the arena, which
  // is how AddPaint draws it and how the box below is sized.
  car->transform().SetEulerAngles({0, 0, side.degrees});

  auto* rb = car->AddComponent<Rigidbody2D>();
  // A kinematic body is not moved by contacts, so the mass, drag and constraints set here matter
  // once the body is made dynamic.
  rb->SetBodyType(RigidbodyType2D::kKinematic);
  rb->SetGravityScale(0);
  rb->SetMass(20);
  rb->SetDrag(8);
  // A bot's dynamic body may be pushed by a ball, but only along its track.
  rb->SetConstraints(kFreezeRotation | (side.IsXPos ? kFreezePositionY : kFreezePositionX));
  auto* box = car->AddComponent<BoxCollider2D>();
  box->SetSize(arena.carSize);
  box->SetSharedMaterial(Slick());

  // The scene hides a bot's star through the path "CarObject/Star", so a new name for either
  // object must be carried over there.
  GameObject* picture = GameObject::Create("CarObject", car);
  AddPaint(picture, slot, arena.carSize, true);  // the match hides the star of a bot

  GameObject* check = GameObject::Create("CheckTarget", car);
  auto* sense = check->AddComponent<Sense>();
  sense->checkRadius = arena.senseRadius;
  sense->CheckLayers = LayerMask::Bit(0);  // balls once they are out of the launcher
  sense->SetEnabled(false);                // only bots look

  auto* script = car->AddComponent<BallPlayerscript>();
  script->Speed = bot ? arena.botSpeed : arena.carSpeed;
  script->CarObject = picture;
  // World positions that differ along one axis only, the one IsXPos names; they already allow for
  // the car's length.
  script->MinPosition = {built.trackMin[size_t(slot)], 0};
  script->MaxPosition = {built.trackMax[size_t(slot)], 0};
  script->IsXPos = side.IsXPos;
  script->IsAIPlayer = bot;
  script->CheckTarget = check;
  script->rb = rb;
  script->PlayerBoundaryHolder = built.boundaryHolders[size_t(slot)];
  script->BGC = &controller;
  // The same slot number picks the side, the track and the colour, so the script's player must
  // agree with them.
  script->player = slot;
  car->SetActive(false);
  return script;
}

Prefab BallPrefab(const BumperArena& arena) {
  // The recipe copies these two numbers, so the prefab keeps no reference to the arena and may
  // outlive this call.
  const float radius = arena.ballRadius;
  const float speed = arena.ballSpeed;
  return Prefab("MetalBall", [radius, speed](GameObject& root) {
    root.SetLayer(bumper_tags::kSpawnLayer);
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    // A hundredth of a car's mass, so a ball gives a dynamic car only a small shove.
    rb->SetMass(0.2f);
    // Contacts must not spin the ball: Start takes the launch direction from its local y axis, and
    // the shine is painted for an upright ball.
    rb->SetFreezeRotation(true);
    auto* circle = root.AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetSharedMaterial(Slick());
    const float d = radius * 2;
    AddScaledSprite(&root, "Shadow", {0.04f, -0.05f}, 0, {d, d}, kShadow, Sprite::Circle(),
                    order::kBall);
    AddScaledSprite(&root, "Steel", {0, 0}, 0, {d, d}, kSteel, Sprite::Circle(), order::kBall + 1);
    // The highlight stays inside the ball: with a radius of 0.2 it is 0.14 wide and sits at
    // (-0.06, 0.06), so its far edge is about 0.155 from the centre.
    AddScaledSprite(&root, "Shine", {-radius * 0.3f, radius * 0.3f}, 0, {d * 0.35f, d * 0.35f},
                    Color::Rgb8(235, 240, 248), Sprite::Circle(), order::kBall + 2);
    auto* source = root.AddComponent<AudioSource>();
    source->SetVolume(0.6f);
    auto* ball = root.AddComponent<MetalBallScript>();
    // With these set, Start has no need to search for the body, collider and audio source. BGC is
    // not set here, so Start looks for it on the main camera if nothing else has filled it in.
    ball->rb = rb;
    ball->MyCollider = circle;
    ball->Source = source;
    ball->Speed = speed;
    ball->SpawnSound = GameClips::Get(clip_names::kCannonShot);
    // Both goal sounds are the same clip, so the ball's random pick is heard only in its wall
    // bumps.
    ball->TriggerSound1 = GameClips::Get(clip_names::kLoseSting);
    ball->TriggerSound2 = GameClips::Get(clip_names::kLoseSting);
    ball->HitSound1 = GameClips::Get(clip_names::kWheelBump1);
    ball->HitSound2 = GameClips::Get(clip_names::kWheelBump2);
    ball->HitSound3 = GameClips::Get(clip_names::kHit);
  });
}

Prefab ExplosionPrefab() {
  // Designated initialisers have to follow the order in which the struct declares its fields.
  return FlameBurstPrefab(
      {.startSize = 0.8f, .endSize = 2.6f, .lifeTime = 0.9f, .sortingOrder = order::kExplosion});
}

}  // namespace sg::bumper_scene
