/*
 * Supplies the match's cloneable templates: the box, the ring of throwing stars and the particle
 * effects. Each template is a name and a function that fills in an empty root object. The effects
 * share one recipe and differ in the numbers handed to it, while the box and the stars carry
 * effects of their own for their scripts to clone. The effects and the star ring's root remove
 * themselves by timer; the box and the single stars get their lifetime from their own scripts.
 */
#include "party/minigames/ninja/scenes/ninja_prefabs.h"

#include "party/framework/party_slots.h"
#include "party/minigames/ninja/ninja_game_controller.h"
#include "party/minigames/ninja/ninja_tags.h"
#include "party/minigames/ninja/rocket_box.h"
#include "party/minigames/ninja/shurikan_script.h"
#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "shell/display/destroy_by_time.h"

namespace sg::ninja_scene {

namespace {

constexpr int kStarsPerBurst = 8;
// Just over half of the drawn star's 0.42, so the collider matches what the player sees without
// the coloured rim.
constexpr float kStarRadius = 0.22f;
constexpr float kBoxSize = 0.8f;
constexpr Color kCrate = Color::Rgb8(196, 140, 78);
constexpr Color kCrateBand = Color::Rgb8(120, 78, 40);
constexpr Color kStarSteel = Color::Rgb8(225, 230, 238);
constexpr Color kGold = Color::Rgb8(255, 210, 80);

// The numbers in which one effect differs from another; a template names what it changes and takes
// the rest from these defaults.
struct Burst {
  Color colour;
  int count = 16;
  float speed = 4;
  float size = 0.15f;
  float lifetime = 0.4f;
  ParticleShape shape = ParticleShape::kSphere;
  float gravity = 0;
};

// The lambda copies `b`, so the template does not depend on the caller's temporary.
Prefab Particles(const char* name, Burst b) {
  return Prefab(name, [b](GameObject& root) {
    auto* ps = root.AddComponent<ParticleSystem>();
    ps->startColor = b.colour;
    ps->startSpeed = b.speed;
    ps->startSize = b.size;
    ps->startLifetime = b.lifetime;
    ps->endSizeScale = 0.3f;
    ps->shape = b.shape;
    ps->coneAngle = 55;
    ps->gravityModifier = b.gravity;
    ps->duration = b.lifetime;
    ps->bursts = {{0, b.count}};
    // The object outlasts its particles by a margin that grows with their lifetime: 0.4 gives 0.4
    // * 1.6 + 0.1 = 0.74 seconds, 0.8 gives 1.38. Removing it at `lifetime` itself would leave no
    // slack for the last particles to fade.
    root.AddComponent<DestroyByTime>()->LifeTime = b.lifetime * 1.6f + 0.1f;
  });
}

GameObject* MeshChild(GameObject& parent, const char* name, PrimitiveMesh mesh, Vec3 at, Vec3 size,
                      Color colour) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(size);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = mesh;
  r->SetSharedMaterial(Material::Create(name, colour));
  return go;
}

}  // namespace

Prefab BoxPrefab(NinjaGameController& controller) {
  // The lambda holds its own Ref, so each box made from the template reports to this controller
  // without relying on the parameter after the call.
  const Ref<NinjaGameController> owner(&controller);
  return Prefab("RocketBox", [owner](GameObject& root) {
    root.SetTag(ninja_tags::kBox);
    root.SetLayer(ninja_tags::kBoxLayer);
    auto* trigger = root.AddComponent<BoxCollider>();
    // Deeper than the drawn crate, 1.0 against 0.8, so the trigger stands out 0.1 at the front and
    // back.
    trigger->SetSize({kBoxSize, kBoxSize, 1.0f});
    trigger->SetIsTrigger(true);
    MeshChild(root, "Crate", PrimitiveMesh::kBox, {}, Vec3::One() * kBoxSize, kCrate);
    // At 1.04 times the crate the band is 0.832 wide and stands 0.016 out of each side, which
    // keeps its faces from coinciding with the crate's and flickering.
    MeshChild(root, "Band", PrimitiveMesh::kBox, {}, {kBoxSize * 1.04f, 0.16f, kBoxSize * 1.04f},
              kCrateBand);
    // A throwing star painted on the front, so the box says what it holds.
    GameObject* badge = GameObject::Create("Badge", &root);
    // The front is towards -z. The crate's face lies at -0.4 and the band's at -0.416, so the
    // badge at -0.424 clears both; a larger band needs the badge moved out too.
    badge->transform().SetLocalPosition({0, 0, -kBoxSize * 0.53f});
    auto* star = badge->AddComponent<SpriteRenderer>();
    star->sprite = Sprite::Star();
    star->size = {0.5f, 0.5f};
    star->color = kStarSteel;
    star->sortingOrder = 2;
    auto* box = root.AddComponent<RocketBox>();
    box->controller = owner;
    box->LifeTime = 8;
    // Despite the field's name this is the grey puff. The stars come from StarBurstPrefab, which
    // BuildNinja hands to the ninja's head.
    box->StarObject = PuffPrefab();
  });
}

Prefab StarBurstPrefab(int slot) {
  // Built once, outside the lambda, and copied into every star.
  const Prefab explosion = StarExplosionPrefab();
  return Prefab("StarBurst", [slot, explosion](GameObject& root) {
    for (int i = 0; i < kStarsPerBurst; ++i) {
      // Eight stars stand 45 degrees apart. The half step of 22.5 turns the ring to 22.5, 67.5 and
      // so on up to 337.5, so no star flies exactly level or straight up or down.
      const float angle = 360.0f / kStarsPerBurst * float(i) + 22.5f;
      GameObject* star = GameObject::Create("Shurikan", &root);
      star->SetTag(ninja_tags::kHazard);
      star->SetLayer(ninja_tags::kStarLayer0 + slot);
      // The rotation must be set before the position, which is worked out from it. It also decides
      // the flight, since the star is launched along its own right direction.
      star->transform().SetLocalEulerAngles({0, 0, angle});
      // A little out from the middle, so the ring opens from a circle rather than a point.
      star->transform().SetLocalPosition(star->transform().localRotation() * Vec3{0.35f, 0, 0});
      auto* body = star->AddComponent<Rigidbody>();
      body->SetMass(0.2f);
      body->SetUseGravity(false);
      // Freezing z keeps the star in the plane the ninjas fight in. Freezing the rotation stops a
      // collision from turning the body, so the visible spin is put on the child "Look" instead.
      body->SetConstraints(RigidbodyConstraints::kFreezePositionZ |
                           RigidbodyConstraints::kFreezeRotation);
      star->AddComponent<SphereCollider>()->SetRadius(kStarRadius);
      GameObject* look = GameObject::Create("Look", star);
      auto* sprite = look->AddComponent<SpriteRenderer>();
      sprite->sprite = Sprite::Star();
      sprite->size = {0.42f, 0.42f};
      sprite->color = kStarSteel;
      sprite->sortingOrder = 4;
      GameObject* rim = GameObject::Create("Rim", look);
      // Slightly behind the star and one sorting step lower, so that just the 0.07 by which it is
      // larger on each side shows as a coloured edge. As a child of "Look" it spins along.
      rim->transform().SetLocalPosition({0, 0, 0.01f});
      auto* edge = rim->AddComponent<SpriteRenderer>();
      edge->sprite = Sprite::Star();
      edge->size = {0.56f, 0.56f};
      edge->color = PartySlots::Colour(slot);  // whose stars they are
      edge->sortingOrder = 3;
      auto* script = star->AddComponent<ShurikanScript>();
      script->rb = body;
      script->look = look;
      script->SmallExplosion = explosion;
    }
    // The root is a mere carrier. Its stars detach themselves in ShurikanScript::Awake, so
    // removing it after 0.1 seconds does not take them with it; a star still attached by then
    // would vanish too.
    root.AddComponent<DestroyByTime>()->LifeTime = 0.1f;
  });
}

Prefab HitSparkPrefab() {
  // The one effect that uses the cone, because its sparks must leave the hit surface along the
  // normal it is rotated to.
  return Particles("HitSpark", {.colour = Color::White(),
                                .count = 10,
                                .speed = 4,
                                .size = 0.12f,
                                .lifetime = 0.3f,
                                .shape = ParticleShape::kCone});
}

Prefab BoxSparkPrefab() {
  return Particles("BoxSpark", {.colour = kGold, .count = 24, .speed = 5, .size = 0.16f});
}

Prefab PuffPrefab() {
  return Particles("Puff", {.colour = Color::Rgb8(200, 200, 205),
                            .count = 14,
                            .speed = 1.5f,
                            .size = 0.35f,
                            .lifetime = 0.6f});
}

Prefab StarExplosionPrefab() {
  return Particles("SmallExplosion", {.colour = Color::Rgb8(255, 170, 60),
                                      .count = 10,
                                      .speed = 2.5f,
                                      .size = 0.18f,
                                      .lifetime = 0.3f});
}

Prefab OutBurstPrefab(int slot) {
  // The one effect with gravity: its pieces fly out and then sink, over the longest lifetime of
  // them all.
  return Particles("OutBurst", {.colour = PartySlots::Colour(slot),
                                .count = 40,
                                .speed = 6,
                                .size = 0.3f,
                                .lifetime = 0.8f,
                                .gravity = 0.5f});
}

}  // namespace sg::ninja_scene
