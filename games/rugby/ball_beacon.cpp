/*
 * Builds a two-part marker from primitives as a separate root object, moves it over this object
 * each frame and removes it at the end.
 */
#include "games/rugby/ball_beacon.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/time/time.h"

namespace sg {

void BallBeacon::Start() {
  GameObject* root = GameObject::Create("BallBeacon");
  auto glow = Material::Create("BeaconGold", Color::Rgb8(255, 214, 40));
  glow->emission = 0.85f;
  // A point down at the ball: a flattened sphere over a small upside-down "stem".
  GameObject* head = GameObject::Create("Head", root);
  head->transform().SetLocalScale({0.7f, 0.45f, 0.7f});
  GameObject* stem = GameObject::Create("Stem", root);
  stem->transform().SetLocalPosition({0, -0.45f, 0});
  stem->transform().SetLocalScale({0.22f, 0.3f, 0.22f});
  for (GameObject* part : {head, stem}) {
    auto* renderer = part->AddComponent<MeshRenderer>();
    renderer->mesh = part == head ? PrimitiveMesh::kSphere : PrimitiveMesh::kCylinder;
    renderer->SetSharedMaterial(glow);
    renderer->castShadows = false;
  }
  beacon = root;
  // Places the marker at once, so it is not drawn at the origin first.
  LateUpdate();
}

// Runs after the `Update` calls, so the marker follows where the ball ended up this frame. The bob
// swings it between 1.45 and 1.75 above the ball, once in about 1.26 s.
void BallBeacon::LateUpdate() {
  if (!beacon)
    return;
  const float bob = 0.15f * std::sin(Time::time() * 5);
  beacon->transform().SetPosition(transform().position() + Vec3{0, kHeight + bob, 0});
}

// The marker has no parent, so it would outlive the ball without this.
void BallBeacon::OnDestroy() {
  if (beacon)
    Destroy(beacon.get());
}

}  // namespace sg
