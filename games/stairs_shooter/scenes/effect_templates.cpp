/*
 * Recipes for the small objects of a fight: bullets, flashes, bursts and coins. Each template
 * function returns a Prefab that wraps a function, and that function fits out the root object it
 * is given. Ball and Burst hold what the recipes share, a glowing sphere and a one-off puff of
 * particles. BulletLayer sets up its layer on first use, so the scene and the bullet recipe can
 * both call it in either order.
 */
#include "games/stairs_shooter/scenes/effect_templates.h"

#include "games/stairs_shooter/bullet.h"
#include "games/stairs_shooter/chiji_coin.h"
#include "games/stairs_shooter/hit_player_particle.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg::stairs_scene {

namespace {

constexpr int kBulletLayerIndex = 27;

// Scales the object itself, not a child, so colliders and children on it shrink by the same
// factor.
MeshRenderer* Ball(GameObject& go, float diameter, Color color, float glow) {
  auto* renderer = go.AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kSphere;
  renderer->SetSharedMaterial(Material::Create("Bullet", color));
  // Set through the renderer's shared material, so it has to follow SetSharedMaterial.
  renderer->sharedMaterial->emission = glow;
  renderer->castShadows = false;
  go.transform().SetLocalScale(Vec3::One() * diameter);
  return renderer;
}

ParticleSystem* Burst(GameObject& go, int count, Color color, float speed, float size,
                      float lifetime, float gravity) {
  auto* particles = go.AddComponent<ParticleSystem>();
  particles->startColor = color;
  particles->startSpeed = speed;
  particles->startSize = size;
  particles->startLifetime = lifetime;
  particles->gravityModifier = gravity;
  // All particles leave at time 0, so a duration equal to their lifetime lets the system run just
  // until they fade.
  particles->duration = lifetime;
  particles->bursts = {{0, count}};
  // Particles shrink to 40 percent as they age: a size of 0.1 ends at 0.04.
  particles->endSizeScale = 0.4f;
  particles->sortingOrder = 20;
  return particles;
}

}  // namespace

int BulletLayer() {
  // A negative result means that the layer is not defined yet. Later calls find it and return
  // early, so the collision rule is set only once.
  const int layer = LayerMask::NameToLayer("StairsBullet");
  if (layer >= 0)
    return layer;
  const int defined = LayerMask::Define(kBulletLayerIndex, "StairsBullet");
  // The same layer on both sides switches off contact between bullets only; their contact with
  // other layers is left as it was.
  Physics2D::IgnoreLayerCollision(defined, defined);
  return defined;
}

Prefab BulletTemplate() {
  return Prefab("Bullet", [](GameObject& root) {
    root.SetLayer(BulletLayer());
    Ball(root, 0.11f, Color::Rgb8(255, 220, 90), 0.9f);
    auto* body = root.AddComponent<Rigidbody2D>();
    // A kinematic body ignores gravity and forces, so a bullet moves only as code tells it to.
    body->SetBodyType(RigidbodyType2D::kKinematic);
    // The ball is drawn 0.11 wide at scale 0.11: the radius is in its own units.
    root.AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto* bullet = root.AddComponent<stairs::Bullet>();
    // A prefab within a prefab: the bullet carries the recipe for its flash, and no flash object
    // is made here.
    bullet->GunshotParticle = MuzzleFlashTemplate();
  });
}

// Just a glowing ball, with no body, collider or script, so physics alone reports no hit for it.
// Whoever fires it has to move it and decide what it strikes.
Prefab EnemyBulletTemplate() {
  return Prefab("EnemyBullet",
                [](GameObject& root) { Ball(root, 0.12f, Color::Rgb8(255, 120, 60), 0.9f); });
}

Prefab MuzzleFlashTemplate() {
  return Prefab("GunShotParticle", [](GameObject& root) {
    Burst(root, 8, Color::Rgb8(255, 230, 140), 1.6f, 0.09f, 0.18f, 0);
    root.AddComponent<stairs::GunShotParticle>();
  });
}

Prefab BloodBurstTemplate() {
  return Prefab("HitParticle", [](GameObject& root) {
    auto* particles = Burst(root, 26, Color::Rgb8(200, 20, 30), 3.2f, 0.1f, 0.9f, 0.35f);
    root.AddComponent<stairs::HitPlayerParticle>()->particles = particles;
  });
}

Prefab ImpactTemplate() {
  return Prefab("HitBullet", [](GameObject& root) {
    Burst(root, 10, Color::Rgb8(230, 225, 215), 1.4f, 0.07f, 0.4f, 0.2f);
  });
}

Prefab WalkPuffTemplate() {
  return Prefab("WalkParticle", [](GameObject& root) {
    Burst(root, 5, Color::Rgb8(255, 255, 255, 170), 0.5f, 0.08f, 0.35f, 0);
  });
}

Prefab CoinTemplate() {
  return Prefab("Coin", [](GameObject& root) {
    // The disc is a child, so its turn and flattening do not affect the root, which carries the
    // body and the script.
    GameObject* look = GameObject::Create("Look", &root);
    // A cylinder stands along y; a quarter turn about x points its flat face along z, toward the
    // camera.
    look->transform().SetLocalEulerAngles({90, 0, 0});
    look->transform().SetLocalScale({0.22f, 0.02f, 0.22f});
    auto* renderer = look->AddComponent<MeshRenderer>();
    renderer->mesh = PrimitiveMesh::kCylinder;
    renderer->SetSharedMaterial(Material::Create("Coin", Color::Rgb8(250, 200, 50)));
    renderer->sharedMaterial->emission = 0.35f;
    renderer->castShadows = false;
    auto* body = root.AddComponent<Rigidbody2D>();
    // Falls 1.4 times as fast as normal gravity. No collider is added here, so this recipe gives
    // the coin nothing to land with.
    body->SetGravityScale(1.4f);
    root.AddComponent<stairs::ChijiCoin>()->rigid = body;
  });
}

}  // namespace sg::stairs_scene
