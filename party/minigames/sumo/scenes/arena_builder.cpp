/*
 * Builds the sumo platform, the wave marks around it and the ice blocks, and returns the SumoRing
 * that ties them together. Two circles are kept apart: the drawing and the rim chain use the full
 * platform radius, while the trigger is smaller by a wrestler's radius. Drawing and rim hang under
 * a child object, so they can be changed without touching the trigger on its parent. The platform
 * stays at the world's origin, which lets the arena's centre-based positions be used as world
 * positions.
 */
#include "party/minigames/sumo/scenes/arena_builder.h"

#include <cmath>
#include <vector>

#include "party/minigames/sumo/arenas/sumo_arena.h"
#include "party/minigames/sumo/scenes/sumo_sprites.h"
#include "party/minigames/sumo/sumo_ring.h"
#include "party/minigames/sumo/sumo_tags.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/edge_collider2d.h"
#include "platform/physics2d/physics2d.h"

namespace sg::sumo_scene {

namespace {

constexpr Color kWaterLight = Color::Rgb8(120, 200, 235);
constexpr Color kStraw = Color::Rgb8(236, 206, 140);
constexpr Color kStrawDark = Color::Rgb8(196, 156, 92);
constexpr Color kClay = Color::Rgb8(246, 226, 178);
constexpr Color kRope = Color::Rgb8(150, 100, 60);
constexpr Color kIce = Color::Rgb8(215, 245, 255);
constexpr Color kIceEdge = Color::Rgb8(120, 190, 230);
// Segments in the rim chain. At radius 5 the straight pieces cut inside the true circle by about
// 0.01 at most.
constexpr int kRimPoints = 48;

void BuildRipples(GameObject* root, float radius) {
  // A few pale wave marks on the water, placed in a fixed, symmetric pattern.
  for (int i = 0; i < 8; ++i) {
    // Starts half a step round, at 22.5 degrees, so no mark falls on an axis.
    const float a = (float(i) * 45 + 22.5f) * kDeg2Rad;
    // The marks lie on an ellipse wider than it is high, as there is more water at the sides. For
    // radius 5 it measures 7.2 by 6.4; the highest marks are at y = 5.9, inside the view's half
    // height of 6.25.
    const Vec2 at{std::cos(a) * (radius + 2.2f), std::sin(a) * (radius + 1.4f)};
    AddSprite(root, "Ripple", at, 0, {1.2f, 0.18f}, kWaterLight, Sprite::Rounded(0.5f),
              order::kRipple);
  }
}

// The sizes are diameters. For radius 5 the straw reaches out to 5, the clay to 4.65 and the rope
// to 4.75, so the rope runs on the straw band just outside the clay.
void BuildLook(GameObject* look, float radius) {
  AddSprite(look, "Shadow", {0.12f, -0.18f}, 0, {2 * radius + 0.3f, 2 * radius + 0.3f},
            Color::Rgb8(20, 60, 90, 90), Sprite::Circle(), order::kPlatform);
  AddSprite(look, "Straw", {0, 0}, 0, {2 * radius, 2 * radius}, kStraw, Sprite::Circle(),
            order::kPlatform);
  AddSprite(look, "Clay", {0, 0}, 0, {2 * radius - 0.7f, 2 * radius - 0.7f}, kClay,
            Sprite::Circle(), order::kPlatformPaint);
  AddSprite(look, "Rope", {0, 0}, 0, {2 * radius - 0.5f, 2 * radius - 0.5f}, kRope,
            Sprite::Ring(0.03f), order::kPlatformPaint);
  AddSprite(look, "Edge", {0, 0}, 0, {2 * radius, 2 * radius}, kStrawDark, Sprite::Ring(0.02f),
            order::kPlatformPaint);
  // The two white start lines of a sumo ring.
  for (float x : {-0.7f, 0.7f})
    AddSprite(look, "StartLine", {x, 0}, 0, {0.12f, 0.9f}, Color::Rgb8(255, 255, 255, 200),
              Sprite::Rounded(0.5f), order::kPlatformPaint);
}

// The water's edge: a closed chain on a layer that collides with nothing, so only the bots'
// rays meet it.
void BuildRim(GameObject* look, float radius) {
  const int layer = LayerMask::Define(sumo_tags::kRimLayerIndex, sumo_tags::kRimLayer);
  Physics2D::SetLayerCollisionMask(layer, 0);
  GameObject* rim = GameObject::Create("WaterEdge", look);
  rim->SetLayer(layer);
  std::vector<Vec2> points;
  // Runs once more than there are segments, and the modulo brings the last point back to angle 0.
  // The 49th point is then exactly the first, so the chain closes without the small gap that
  // rounding at a full turn could leave.
  for (int i = 0; i <= kRimPoints; ++i) {
    const float a = float(i % kRimPoints) / kRimPoints * 2 * kPi;
    points.push_back({std::cos(a) * radius, std::sin(a) * radius});
  }
  rim->AddComponent<EdgeCollider2D>()->SetPoints(std::move(points));
}

// The block gets a collider but no Rigidbody2D, so pushes do not move it. It has no parent either,
// so changes to the platform's transform leave it alone.
GameObject* BuildIce(Vec2 at, float radius) {
  GameObject* block = GameObject::Create("Ice");
  block->SetTag(std::string(sumo_tags::kHazard));
  block->transform().SetPosition({at, 0});
  block->AddComponent<CircleCollider2D>()->SetRadius(radius);
  // The drawn rim has the same diameter as the collider, so a wrestler is stopped where the ice is
  // seen to begin.
  AddSprite(block, "Rim", {0, 0}, 0, {2 * radius, 2 * radius}, kIceEdge, Sprite::Circle(),
            order::kIce);
  AddSprite(block, "Top", {-0.03f, 0.03f}, 0, {1.6f * radius, 1.6f * radius}, kIce,
            Sprite::Circle(), order::kIce + 1);
  AddSprite(block, "Shine", {-0.12f, 0.12f}, 45, {0.5f * radius, 0.22f * radius}, Color::White(),
            Sprite::Rounded(0.5f), order::kIce + 2);
  return block;
}

}  // namespace

SumoRing* BuildArena(const SumoArena& arena, const WrestlerTuning& wrestler) {
  GameObject* water = GameObject::Create("Water");
  BuildRipples(water, arena.platformRadius);

  GameObject* platform = GameObject::Create("Platform");
  auto* area = platform->AddComponent<CircleCollider2D>();
  area->SetIsTrigger(true);
  // A wrestler touches the area until its centre is past the drawn edge.
  const float areaRadius = arena.platformRadius - wrestler.radius;
  // With the table's numbers this is 5 - 0.5 = 4.5: a wrestler's circle of 0.5 overlaps the
  // trigger while its centre is less than 5 from the middle. The wrestler's radius must come from
  // the same tuning its collider uses, and must be smaller than the platform's.
  area->SetRadius(areaRadius);
  GameObject* look = GameObject::Create("Look", platform);
  BuildLook(look, arena.platformRadius);
  BuildRim(look, arena.platformRadius);

  auto* ring = platform->AddComponent<SumoRing>();
  ring->area = area;
  // The ring gets both radii, as the one that decides a fall differs from the one on screen.
  ring->areaRadius = areaRadius;
  ring->lookRadius = arena.platformRadius;
  ring->look = look;
  // An empty list gives an arena without blocks.
  for (const Vec2& at : arena.hazards)
    ring->hazards.emplace_back(BuildIce(at, arena.hazardRadius));
  return ring;
}

}  // namespace sg::sumo_scene
