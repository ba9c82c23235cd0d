/*
 * Makes the templates for what the tank game spawns: shells, laser bolts, bursts, scorch marks,
 * wrecks, bonus boxes and planes. Each function returns a name with a builder that fills in an
 * empty root object, adding sprites and, where needed, a body, a trigger collider and a script.
 * Templates nest: a projectile's script is handed its explosion templates and a plane's script its
 * box template, so those are ready when the script wants to spawn them.
 */
#include "party/minigames/tanks/scenes/tank_prefabs.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/minigames/common/flame_burst.h"
#include "party/minigames/common/swell_fade.h"
#include "party/minigames/tanks/boolet_script.h"
#include "party/minigames/tanks/plane_script.h"
#include "party/minigames/tanks/scenes/tank_sprites.h"
#include "party/minigames/tanks/tank_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg::tank_scene {

namespace {

// Enters both the body's mass and ForcePower, so changing it leaves the launch speeds as they are.
constexpr float kProjectileMass = 0.1f;
constexpr Color kFlame = Color::Rgb8(255, 150, 40);
constexpr Color kDropShadow = Color::Rgb8(0, 0, 0, 60);
constexpr Color kLaserRed = Color::Rgb8(255, 60, 90);

// A body for a top-down view: nothing pulls it down the screen, and contacts cannot spin it, so
// its heading changes only when code turns it.
Rigidbody2D* FloatingBody(GameObject& root, float mass) {
  auto* rb = root.AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(mass);
  rb->SetFreezeRotation(true);
  return rb;
}

// Shared by shells and laser bolts. The builder keeps its own copy of def, because it runs for
// later clones, when the caller's def may be gone.
Prefab Projectile(std::string name, const ProjectileDef& def) {
  return Prefab(std::move(name), [def](GameObject& root) {
    root.SetLayer(tank_tags::kShellLayer);
    FloatingBody(root, kProjectileMass);
    auto* script = root.AddComponent<BooletScript>();
    // Battle mode is the case where both flags are false.
    script->IsDeathMatch = def.mode == TankMode::kDeathmatch;
    script->IsCaptureFlag = def.mode == TankMode::kFlag;
    script->MyTag = def.myTag;
    script->BigExplosion = BigExplosionPrefab();
    script->Explosion = ImpactPrefab();
    if (def.laser) {
      auto* box = root.AddComponent<BoxCollider2D>();
      // The trigger matches the white beam's length of 0.5; the glow, 0.62 by 0.2, is wider and is
      // only for show.
      box->SetSize({0.5f, 0.1f});
      box->SetIsTrigger(true);
      // Mass times speed, the impulse that brings the body from rest to that speed: 0.1 * 16 = 1.6
      // for a laser, and 0.1 * 9 = 0.9 for a shell below.
      script->ForcePower = kProjectileMass * kLaserSpeed;
      AddSprite(&root, "Glow", {0, 0}, 0, {0.62f, 0.2f}, def.colour.WithAlpha(0.45f),
                Sprite::Rounded(0.5f), order::kShell);
      AddSprite(&root, "Beam", {0, 0}, 0, {0.5f, 0.08f}, Color::White(), Sprite::Rounded(0.5f),
                order::kShell + 1);
    } else {
      auto* circle = root.AddComponent<CircleCollider2D>();
      circle->SetRadius(0.12f);
      circle->SetIsTrigger(true);
      script->ForcePower = kProjectileMass * kShellSpeed;
      // Only shells are given a scorch template; a laser's script keeps its default.
      script->Scorch = ScorchPrefab();
      AddSprite(&root, "Shell", {0, 0}, 0, {0.32f, 0.2f}, Color::Rgb8(60, 58, 54),
                Sprite::Rounded(0.5f), order::kShell);
      AddSprite(&root, "Tip", {0.06f, 0}, 0, {0.16f, 0.14f}, def.colour, Sprite::Circle(),
                order::kShell + 1);
    }
  });
}

// The fields are filled by position and in another order than these parameters: colour comes
// before from, to and life. Swapping from and to would still compile.
Prefab Burst(std::string name, float from, float to, float life, Color colour, bool sound) {
  return FlameBurstPrefab({std::move(name), colour, from, to, life, order::kBurst, sound});
}

}  // namespace

Prefab ShellPrefab(const ProjectileDef& def) {
  return Projectile(def.laser ? "Laser" : "Bullet", def);
}

Prefab TurretLaserPrefab(TankMode mode) {
  // By position: mode, laser, tag, colour. The laser flag selects the box trigger and kLaserSpeed.
  return Projectile("TurretLaser", {mode, true, "", kLaserRed});
}

// Of the three bursts here, the only one that asks for sound.
Prefab BigExplosionPrefab() {
  return Burst("BigExplosion", 0.6f, 2.4f, 0.7f, kFlame, true);
}

Prefab ImpactPrefab() {
  return Burst("Explosion", 0.2f, 0.8f, 0.3f, kFlame, false);
}

Prefab StarEffectPrefab() {
  return Burst("StarEffect", 0.4f, 1.6f, 0.5f, Color::Rgb8(255, 220, 60), false);
}

// A flat mark at order 3, above the floor and its paint but under wrecks, boxes and tanks.
// SwellFade works on the sprite it is given, so the sprite is made first.
Prefab ScorchPrefab() {
  return Prefab("Scorch", [](GameObject& root) {
    SpriteRenderer* mark = AddSprite(&root, "Mark", {0, 0}, 0, {0.45f, 0.45f},
                                     Color::Rgb8(40, 30, 20, 90), Sprite::Circle(), order::kMark);
    auto* fade = root.AddComponent<SwellFade>();
    fade->sprite = mark;
    fade->startSize = 1;
    fade->endSize = 1.2f;
    fade->LifeTime = 12;
  });
}

Prefab WreckPrefab() {
  return Prefab("TankBody", [](GameObject& root) {
    const Color burnt = Color::Rgb8(58, 54, 50);
    AddSprite(&root, "Scorch", {0, 0}, 0, {1.5f, 1.3f}, Color::Rgb8(30, 24, 20, 90),
              Sprite::Circle(), order::kMark);
    AddSprite(&root, "TrackL", {0, 0.32f}, 0, {1.0f, 0.2f}, Color::Rgb8(34, 32, 30),
              Sprite::Rounded(0.4f), order::kWreck);
    AddSprite(&root, "TrackR", {0, -0.32f}, 0, {1.0f, 0.2f}, Color::Rgb8(34, 32, 30),
              Sprite::Rounded(0.4f), order::kWreck);
    AddSprite(&root, "Hull", {0, 0}, 0, {0.8f, 0.52f}, burnt, Sprite::Rounded(0.25f),
              order::kWreck + 1);
    // The 12 degree turn knocks the barrel out of line with the hull.
    AddSprite(&root, "Barrel", {0.3f, 0.05f}, 12, {0.5f, 0.1f}, burnt, Sprite::Rect(),
              order::kWreck + 1);
  });
}

Prefab BoxPrefab() {
  return Prefab("Box", [](GameObject& root) {
    root.SetTag(std::string(tank_tags::kBox));
    root.SetLayer(tank_tags::kZoneLayer);
    auto* box = root.AddComponent<BoxCollider2D>();
    // Slightly larger than the drawn crate of 0.74, so a touch counts just before the crate itself
    // is reached.
    box->SetSize({0.8f, 0.8f});
    box->SetIsTrigger(true);
    AddSprite(&root, "Shadow", {0.05f, -0.06f}, 0, {0.8f, 0.8f}, kDropShadow, Sprite::Rounded(0.2f),
              order::kBox);
    AddSprite(&root, "Crate", {0, 0}, 0, {0.74f, 0.74f}, Color::Rgb8(250, 196, 60),
              Sprite::Rounded(0.2f), order::kBox + 1);
    AddSprite(&root, "Star", {0, 0}, 0, {0.48f, 0.48f}, Color::White(), Sprite::Star(),
              order::kBox + 2);
  });
}

// A flying trigger whose sprites take orders 30 to 33, above the bursts at 24, so it passes over
// everything on the ground.
Prefab PlanePrefab() {
  return Prefab("Plane", [](GameObject& root) {
    root.SetLayer(tank_tags::kZoneLayer);
    FloatingBody(root, 1);
    auto* box = root.AddComponent<BoxCollider2D>();
    box->SetSize({0.6f, 0.6f});
    box->SetIsTrigger(true);
    // A child of the plane, so it moves along with it and marks the plane's current position for
    // the script.
    GameObject* drop = GameObject::Create("SpawnTransform", &root);
    auto* plane = root.AddComponent<PlaneScript>();
    // The body's mass is 1, so here the impulse equals the speed; another mass would need the
    // product, as for projectiles.
    plane->ForcePower = kPlaneSpeed;
    plane->Box = BoxPrefab();
    plane->SpawnTransform = drop;
    const Color body = Color::Rgb8(236, 236, 240);
    const Color trim = Color::Rgb8(220, 70, 60);
    // Lies much further off than the box's shadow, which makes the plane look high up. The offset
    // is local and turns with the plane.
    AddSprite(&root, "Shadow", {-0.5f, -0.7f}, 0, {1.6f, 2.0f}, kDropShadow, Sprite::Rounded(0.5f),
              order::kPlane);
    AddSprite(&root, "Wings", {0.05f, 0}, 0, {0.5f, 2.2f}, body, Sprite::Rounded(0.5f),
              order::kPlane + 1);
    AddSprite(&root, "Tail", {-0.7f, 0}, 0, {0.28f, 0.9f}, body, Sprite::Rounded(0.5f),
              order::kPlane + 1);
    AddSprite(&root, "Fuselage", {0, 0}, 0, {1.8f, 0.4f}, body, Sprite::Rounded(0.5f),
              order::kPlane + 2);
    AddSprite(&root, "Stripe", {0.2f, 0}, 0, {0.5f, 0.42f}, trim, Sprite::Rounded(0.3f),
              order::kPlane + 3);
    AddSprite(&root, "Nose", {0.86f, 0}, 0, {0.16f, 0.3f}, trim, Sprite::Circle(),
              order::kPlane + 3);
  });
}

}  // namespace sg::tank_scene
