/*
 * Assembles complete cars from code: root with body, collider child, paint, flash overlay,
 * animator and sounds. Human and bot cars share these steps and differ in the local direction they
 * face, the roof star and the driving component. BuildCarObject has to run first, because WireCar
 * looks up the children and components it made and stores them in the participant. Cars are handed
 * back switched off.
 */
#include "party/minigames/car_race/scenes/race_car_builder.h"

#include <memory>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_slots.h"
#include "party/minigames/car_race/ai_car_script.h"
#include "party/minigames/car_race/race_car.h"
#include "party/minigames/car_race/race_game_controller.h"
#include "party/minigames/car_race/race_tags.h"
#include "party/minigames/car_race/scenes/sprite_shapes.h"
#include "party/minigames/common/flame_burst.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg::race_scene {

namespace {

constexpr Color kTyre = Color::Rgb8(40, 42, 48);
constexpr Color kGlass = Color::Rgb8(190, 225, 245);
constexpr Color kShadow = Color::Rgb8(0, 0, 0, 60);

// Cars slide along walls and off each other rather than sticking.
std::shared_ptr<const PhysicsMaterial2D> CarMaterial() {
  // Built once and shared by the cars' colliders, so a change here affects them alike.
  static const auto material =
      std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{0.1f, 0.2f});
  return material;
}

// Scales the colour channels but keeps the alpha, so a darker shade is no more transparent.
Color Darker(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// The paint of a car facing its local up (the "Body" child turns it for bots).
void AddPaint(GameObject* body, int slot, bool human) {
  const Color paint = PartySlots::Colour(slot);
  const float w = kCarSize.x, h = kCarSize.y;
  AddScaledSprite(body, "Shadow", {0.05f, -0.05f}, 0, {w + 0.04f, h + 0.04f}, kShadow,
                  Sprite::Rounded(0.3f), order::kCarShadow);
  for (int i = 0; i < 4; ++i) {
    // The low bit of i picks the side and the high bit the end: 0 is the rear left tyre at (-0.22,
    // -0.228), 3 the front right at (0.22, 0.228).
    const Vec2 at{(i % 2 ? 1 : -1) * (w * 0.5f), (i / 2 ? 1 : -1) * (h * 0.3f)};
    AddScaledSprite(body, "Tyre", at, 0, {0.1f, 0.2f}, kTyre, Sprite::Rounded(0.3f), order::kCar);
  }
  // The sorting orders stack the car: tyres lowest, then the paint, then nose, glass and roof,
  // with the star on top.
  AddScaledSprite(body, "Paint", {0, 0}, 0, {w, h}, paint, Sprite::Rounded(0.35f), order::kCar + 1);
  AddScaledSprite(body, "Nose", {0, h * 0.36f}, 0, {w * 0.7f, h * 0.12f}, Darker(paint, 0.75f),
                  Sprite::Rounded(0.5f), order::kCar + 2);
  AddScaledSprite(body, "Windscreen", {0, h * 0.08f}, 0, {w * 0.72f, h * 0.2f}, kGlass,
                  Sprite::Rounded(0.3f), order::kCar + 2);
  AddScaledSprite(body, "Roof", {0, -h * 0.12f}, 0, {w * 0.66f, h * 0.24f}, Darker(paint, 0.85f),
                  Sprite::Rounded(0.3f), order::kCar + 2);
  if (human) {
    // Players' cars carry a white star on the roof.
    AddScaledSprite(body, "Star", {0, -h * 0.12f}, 0, {0.2f, 0.2f}, Color::White(), Sprite::Star(),
                    order::kCar + 3);
  }
}

GameObject* BuildCarObject(GameObject* parent, int slot, const CarSpot& spot,
                           const CarBodyTuning& tuning, float frontDegrees, bool human) {
  GameObject* car = GameObject::Create("", parent);
  PartySlots::MakeParticipant(*car, slot);
  car->transform().SetPosition({spot.position, 0});
  // `frontDegrees` is the local direction of the car's front, 90 for up and 0 for right, and is
  // taken off so that the front ends up along the heading. At a heading of 0 degrees a human's
  // root turns to -90 and a bot's stays at 0.
  car->transform().SetEulerAngles({0, 0, DirectionDegrees(spot.heading) - frontDegrees});

  auto* rb = car->AddComponent<Rigidbody2D>();
  // The track is seen from above, so gravity would pull the cars down the screen.
  rb->SetGravityScale(0);
  rb->SetMass(tuning.mass);
  rb->SetDrag(tuning.drag);
  rb->SetAngularDrag(tuning.angularDrag);

  // Children are laid out facing up; a bot's are turned so that they face its right.
  const float childTurn = frontDegrees - 90;
  GameObject* wheels = GameObject::Create("Wheels", car);
  // RaceParticipant tests the tag of the collider it hits, so the tag belongs on this child and
  // not on the root.
  wheels->SetTag(std::string(race_tags::kWheels));
  wheels->transform().SetLocalEulerAngles({0, 0, childTurn});
  auto* box = wheels->AddComponent<BoxCollider2D>();
  box->SetSize(kCarSize);
  box->SetSharedMaterial(CarMaterial());

  GameObject* body = GameObject::Create("Body", car);
  body->transform().SetLocalEulerAngles({0, 0, childTurn});
  AddPaint(body, slot, human);
  SpriteRenderer* flash =
      AddScaledSprite(car, "WhiteBody", {0, 0}, childTurn, kCarSize + Vec2{0.3f, 0.3f},
                      Color::White(), Sprite::Rounded(0.5f), order::kCarFlash);
  // Hidden until RaceParticipant::Flash switches it on.
  flash->gameObject().SetActive(false);

  auto* animator = car->AddComponent<Animator>();
  animator->AddClip(RaceParticipant::kDriveClip, 0.4f);
  // The driving animation rests until ShowDriving enables it.
  animator->SetEnabled(false);
  return car;
}

// The children are found by name, so "Wheels" and "WhiteBody" must match BuildCarObject.
// "WhiteBody" has to exist, as its lookup is used without a check.
void WireCar(RaceParticipant& p, RaceGameController& controller) {
  GameObject& car = p.gameObject();
  p.RGC = &controller;
  p.body = car.GetComponent<Rigidbody2D>();
  if (Transform* wheels = car.transform().Find("Wheels"))
    p.wheels = wheels->gameObject().GetComponent<BoxCollider2D>();
  p.animator = car.GetComponent<Animator>();
  p.WhiteBody = &car.transform().Find("WhiteBody")->gameObject();

  GameObject* engine = GameObject::Create("EngineSound", &car);
  auto* source = engine->AddComponent<AudioSource>();
  source->clip = GameClips::Get(clip_names::kCarEngine);
  source->loop = true;
  source->playOnAwake = true;
  // The same value as kIdleVolume in race_participant.cpp, so the engine idles at one loudness
  // before and after a drive; change both together.
  source->SetVolume(0.05f);
  source->SetPitch(p.minPitch);
  p.EngineSound = source;

  GameObject* skid = GameObject::Create("SkidSource", &car);
  // Besides its own skid clip this source plays the bump, lap and boost sounds as one-shots.
  auto* skidSource = skid->AddComponent<AudioSource>();
  skidSource->clip = GameClips::Get(clip_names::kSkid);
  p.SkidSource = skidSource;
  p.WheelColSound = GameClips::Get(clip_names::kWheelBump1);
  p.WheelColSound2 = GameClips::Get(clip_names::kWheelBump2);
  p.LapsPlus = GameClips::Get(clip_names::kLapDing);
  p.PowerUpSound = GameClips::Get(clip_names::kPowerUp);
}

}  // namespace

RaceCar* BuildHumanCar(GameObject* parent, int slot, const CarSpot& spot,
                       const CarBodyTuning& tuning, RaceGameController& controller) {
  GameObject* car = BuildCarObject(parent, slot, spot, tuning, 90, true);
  auto* raceCar = car->AddComponent<RaceCar>();
  WireCar(*raceCar, controller);
  // Input axes are numbered from 1: slot 0 reads "Horizontal1" and "Vertical1".
  raceCar->HorizontalAxys = "Horizontal" + std::to_string(slot + 1);
  raceCar->VertivcalAxys = "Vertical" + std::to_string(slot + 1);
  // It stays off until the match enables the cars that its slot table calls for.
  car->SetActive(false);
  return raceCar;
}

AIcarScript* BuildBotCar(GameObject* parent, int slot, const CarSpot& spot,
                         const CarBodyTuning& tuning, RaceGameController& controller,
                         GameObject* path) {
  GameObject* car = BuildCarObject(parent, slot, spot, tuning, 0, false);
  auto* bot = car->AddComponent<AIcarScript>();
  WireCar(*bot, controller);
  bot->Path = path;
  car->SetActive(false);
  return bot;
}

Prefab ExplosionPrefab() {
  return FlameBurstPrefab(
      {.startSize = 0.6f, .endSize = 2.4f, .lifeTime = 0.8f, .sortingOrder = order::kExplosion});
}

}  // namespace sg::race_scene
