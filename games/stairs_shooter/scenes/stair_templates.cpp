/*
 * Builds one flight of stairs in three variants that differ only in their metal extras. The
 * blocks, the standing points, the rail and the collider outline are all computed from the
 * header's shape constants through the same few helpers, so what is drawn, where figures stand and
 * what is solid stay aligned. The builder also fills the Stairs component, which later tints the
 * blocks, hands out the standing points and switches the collider on.
 */
#include "games/stairs_shooter/scenes/stair_templates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/stairs_shooter/stairs.h"
#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics2d/polygon_collider2d.h"

namespace sg::stairs_scene {

namespace {

using stairs::Stairs;

// Every step is a block reaching this far below the tread of the step before it, so a flight
// is a slab with a saw-tooth underside and the climber has headroom under the next flight.
constexpr float kThickness = 0.45f;

// For the first tread, 0.3, this gives -0.45, and for the top one, 1.5, it gives 0.75: every block
// is 0.75 high whatever its step.
float BottomUnder(float tread) {
  return tread - kStepHeight - kThickness;
}
constexpr float kFrontZ = -0.5f;

// Middles, not edges: the five steps lie at -1.25, -0.75, -0.25, 0.25 and 0.75, each reaching half
// a width to either side.
float StepX(int i) {
  return kFirstStepX + float(i) * kStepWidth;
}

// One width past the last step, at 1.25, which makes the flight symmetric about its origin: it
// spans x from -1.5 to 1.5.
float LandingX() {
  return StepX(kStepCount - 1) + kStepWidth;
}

// This equals the last step's tread, 1.5, so the landing continues that step on the level and is
// not a further step up.
float TopY() {
  return float(kStepCount) * kStepHeight;
}

MeshRenderer* Block(GameObject& parent, std::string name, Vec3 centre, Vec3 size,
                    const MaterialPtr& material) {
  GameObject* go = GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(centre);
  go->transform().SetLocalScale(size);
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kBox;
  renderer->SetSharedMaterial(material);
  return renderer;
}

GameObject* Marker(GameObject& parent, std::string name, Vec3 at) {
  GameObject* go = GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  return go;
}

enum class Extra { kNone, kRailing, kPillar };

void BuildFlight(GameObject& root, Extra extra) {
  auto* stair = root.AddComponent<Stairs>();
  const auto nosing = Material::Create("StairNosing", Color::Rgb8(255, 250, 240));
  const auto metal = Material::Create("StairRail", Color::Rgb8(60, 64, 78));
  const float zc = kFrontZ + kDepth / 2;

  // One column per step, from below the origin to the step's tread, with a pale nosing along
  // the front edge so that every step reads against the next.
  for (int i = 0; i < kStepCount; ++i) {
    const float top = float(i + 1) * kStepHeight;
    // Only the blocks go into spriteRend, the list Stairs recolours; the nosings are left out and
    // so keep their pale colour.
    stair->spriteRend.emplace_back(Block(
        root, "Step" + std::to_string(i) + "Block", {StepX(i), (top + BottomUnder(top)) / 2, zc},
        {kStepWidth, top - BottomUnder(top), kDepth}, Material::Create("Stair", Color::White())));
    // The strip rises 0.005 above the tread and stands 0.03 out from the front face, so neither
    // surface hides it.
    Block(root, "Nosing" + std::to_string(i), {StepX(i), top - 0.02f, kFrontZ - 0.01f},
          {kStepWidth, 0.05f, 0.04f}, nosing)
        ->castShadows = false;
    // The markers lie at z = 0, not at the block's middle (z = 0.3); Stairs::StepPosition returns
    // their world positions.
    stair->steps.emplace_back(Marker(root, "Step" + std::to_string(i), {StepX(i), top, 0}));
  }
  stair->spriteRend.emplace_back(Block(root, "Landing",
                                       {LandingX(), (TopY() + BottomUnder(TopY())) / 2, zc},
                                       {kStepWidth, TopY() - BottomUnder(TopY()), kDepth},
                                       Material::Create("Stair", Color::White())));
  Block(root, "LandingNosing", {LandingX(), TopY() - 0.02f, kFrontZ - 0.01f},
        {kStepWidth, 0.05f, 0.04f}, nosing)
      ->castShadows = false;
  stair->topPoint = Marker(root, "Top", {LandingX(), TopY(), 0});

  // A child of the top point, so it needs no position of its own; listing it in debugSprites lets
  // Stairs::SetUp hide it.
  GameObject* debug = GameObject::Create("TopMarker", stair->topPoint.get());
  auto* dot = debug->AddComponent<MeshRenderer>();
  dot->mesh = PrimitiveMesh::kSphere;
  debug->transform().SetLocalScale(Vec3::One() * 0.1f);
  stair->debugSprites.emplace_back(debug);

  if (extra == Extra::kRailing) {
    const float back = kFrontZ + kDepth - 0.1f;
    // An index equal to kStepCount means the landing, which shares the last step's tread, hence
    // the clamp below. With five steps the posts stand on steps 0, 2 and 4.
    for (int i = 0; i <= kStepCount; i += 2) {
      const float x = i < kStepCount ? StepX(i) : LandingX();
      const float tread = float(std::min(i, kStepCount - 1) + 1) * kStepHeight;
      Block(root, "Post" + std::to_string(i), {x, tread + 0.3f, back}, {0.05f, 0.6f, 0.05f}, metal);
    }
    // The rail follows the slope of the treads.
    GameObject* rail = GameObject::Create("Rail", &root);
    // The rail joins the post-top height over the first step to the same height over the landing:
    // from (-1.25, 0.9) to (1.25, 2.1).
    const float x0 = StepX(0), x1 = LandingX();
    const float y0 = kStepHeight + 0.6f, y1 = TopY() + 0.6f;
    rail->transform().SetLocalPosition({(x0 + x1) / 2, (y0 + y1) / 2, back});
    const float length = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    // The factor turns radians into degrees: 2.5 across and 1.2 up give about 25.6 degrees.
    rail->transform().SetLocalEulerAngles({0, 0, std::atan2(y1 - y0, x1 - x0) * 57.29578f});
    rail->transform().SetLocalScale({length, 0.05f, 0.05f});
    auto* look = rail->AddComponent<MeshRenderer>();
    look->mesh = PrimitiveMesh::kBox;
    look->SetSharedMaterial(metal);
  } else if (extra == Extra::kPillar) {
    // The pillar's top meets the landing's underside at 0.75, and its foot ends at -0.45, level
    // with the underside of the first step.
    Block(root, "Pillar", {LandingX(), BottomUnder(TopY()) - 0.6f, zc + 0.3f}, {0.22f, 1.2f, 0.22f},
          metal);
  }

  // The solid outline: a saw-tooth over the treads and the landing, a straight slope beneath.
  // Off until the loop needs it.
  std::vector<Vec2> outline;
  // The points run clockwise from the lower left corner, (-1.5, -0.45). The edge that closes the
  // polygon, from the last point back to this one, is the sloping underside, so the order matters.
  outline.push_back({StepX(0) - kStepWidth / 2, BottomUnder(kStepHeight)});
  for (int i = 0; i < kStepCount; ++i) {
    const float top = float(i + 1) * kStepHeight;
    // Two points per step; the next step starts at the same x but higher, which makes the riser:
    // (-1.5, 0.3), (-1, 0.3), (-1, 0.6).
    outline.push_back({StepX(i) - kStepWidth / 2, top});
    outline.push_back({StepX(i) + kStepWidth / 2, top});
  }
  outline.push_back({LandingX() + kStepWidth / 2, TopY()});
  outline.push_back({LandingX() + kStepWidth / 2, BottomUnder(TopY())});
  GameObject* solid = GameObject::Create("Outline", &root);
  auto* collider = solid->AddComponent<PolygonCollider2D>();
  collider->SetPoints(outline);
  collider->SetEnabled(false);
  stair->collider = collider;
}

}  // namespace

std::vector<Prefab> StairTemplates() {
  return {
      Prefab("Stairs", [](GameObject& root) { BuildFlight(root, Extra::kNone); }),
      Prefab("StairsRailing", [](GameObject& root) { BuildFlight(root, Extra::kRailing); }),
      Prefab("StairsPillar", [](GameObject& root) { BuildFlight(root, Extra::kPillar); }),
  };
}

}  // namespace sg::stairs_scene
