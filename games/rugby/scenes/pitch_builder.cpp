/*
 * Builds the static pitch from a field layout centred on the origin, with x along its length and z
 * across it. Blue's end lies at positive x and red's at negative x. BuildPitch makes the materials
 * and places the pieces, leaving flat colour to Paint, the scoring triggers to EndZone and the
 * goal posts to Posts. Only the ground and the four boards are solid; the end zones are triggers,
 * and the rest is there to be seen.
 */
#include "games/rugby/scenes/pitch_builder.h"

#include <string>

#include "common/world_block.h"
#include "games/rugby/rugby_keys.h"
#include "games/rugby/rugby_layers.h"
#include "platform/core/game_object.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics3d/box_collider.h"

namespace sg::rugby_scene {

namespace {

constexpr int kStripes = 8;
constexpr float kLine = 0.25f;
constexpr float kPostHeight = 7;

// Flat paint on the grass: drawn, never touched, casting no shadow.
void Paint(GameObject* parent, std::string name, Vec3 at, Vec2 size, const MaterialPtr& material,
           float lift = 0.01f) {
  AddWorldBlock(parent, std::move(name), {at.x, lift, at.z}, {size.x, 0.01f, size.y}, material,
                false)
      ->GetComponent<MeshRenderer>()
      ->castShadows = false;
}

void EndZone(GameObject* parent, const char* tag, float x, const rugby_field::FieldLayout& field,
             const MaterialPtr& paint) {
  GameObject* zone = GameObject::Create(tag, parent);
  zone->SetTag(tag);
  // On the sense layer the zone meets the runners' sense spheres and the ball, while the runners'
  // solid capsules ignore it.
  zone->SetLayer(DefineRugbyLayers().sense);
  // A centre at 1.5 with a height of 3 makes the trigger reach from the grass up to 3.
  zone->transform().SetPosition({x, 1.5f, 0});
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({field.endDepth, 3, 2 * field.halfWidth});
  // The paint is a sibling of the zone, not its child, so the raised trigger does not shift it.
  Paint(parent, std::string(tag) + "Paint", {x, 0, 0}, {field.endDepth, 2 * field.halfWidth}, paint,
        0.012f);
}

void Posts(GameObject* parent, float x, const MaterialPtr& white) {
  GameObject* posts = GameObject::Create("Posts", parent);
  for (float z : {-2.8f, 2.8f})
    AddWorldBlock(posts, "Upright", {x, kPostHeight / 2, z}, {0.25f, kPostHeight / 2, 0.25f}, white,
                  false, PrimitiveMesh::kCylinder);
  AddWorldBlock(posts, "Bar", {x, 3, 0}, {0.22f, 0.22f, 5.6f}, white, false);
}

}  // namespace

void BuildPitch(const rugby_field::FieldLayout& field) {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({52, 60, 0});
  sun->AddComponent<Light>()->intensity = 1.1f;

  GameObject* root = GameObject::Create("Field");
  const float l = field.halfLength, w = field.halfWidth, outer = field.outerHalfLength();
  const auto grass = Material::Create("Grass", Color::Rgb8(96, 178, 80));
  const auto stripe = Material::Create("GrassStripe", Color::Rgb8(84, 164, 70));
  const auto line = Material::Create("Line", Color::Rgb8(250, 250, 245));
  const auto blueZone = Material::Create("BlueZone", Color::Rgb8(80, 140, 230));
  const auto redZone = Material::Create("RedZone", Color::Rgb8(225, 90, 80));
  const auto board = Material::Create("Board", Color::Rgb8(245, 245, 240));
  const auto surround = Material::Create("Surround", Color::Rgb8(70, 130, 70));
  const auto stand = Material::Create("Stand", Color::Rgb8(120, 128, 145));
  const auto seatsBlue = Material::Create("SeatsBlue", Color::Rgb8(60, 110, 210));
  const auto seatsRed = Material::Create("SeatsRed", Color::Rgb8(210, 70, 70));

  // The top face lies at height 0, and the extra 30 leaves 15 beyond the pitch on each side,
  // enough to carry the stands, which end 9 past the touch line.
  AddWorldBlock(root, "Ground", {0, -0.5f, 0}, {2 * outer + 30, 1, 2 * w + 30}, surround, true);
  Paint(root, "Pitch", {0, 0, 0}, {2 * outer, 2 * w}, grass, 0.005f);
  const float band = 2 * l / kStripes;
  // Paints every second band and lets the grass show between. With a half length of 40 a band is
  // 10 long, and the stripes are centred at -35, -15, 5 and 25.
  for (int i = 0; i < kStripes; i += 2)
    Paint(root, "Stripe" + std::to_string(i), {-l + band * (float(i) + 0.5f), 0, 0}, {band, 2 * w},
          stripe, 0.008f);
  // Half the depth past the try line puts the zone's near edge exactly on that line.
  EndZone(root, rugby_keys::kBlueEnd, l + field.endDepth / 2, field, blueZone);
  EndZone(root, rugby_keys::kRedEnd, -l - field.endDepth / 2, field, redZone);
  // Try lines, halfway line, touch lines.
  for (float x : {-l, 0.0f, l})
    Paint(root, "Line", {x, 0, 0}, {kLine, 2 * w}, line, 0.015f);
  for (float z : {-w, w})
    Paint(root, "Touch", {0, 0, z}, {2 * outer, kLine}, line, 0.015f);
  Posts(root, outer - 0.5f, line);
  Posts(root, -outer + 0.5f, line);

  // Low boards keep a loose ball and a knocked runner on the pitch.
  const float h = field.boardHeight, t = 0.4f;
  // The half-thickness offset sets the inner face on the pitch's edge. These two boards run one
  // thickness further at both ends to close the corners, since the east and west boards are only
  // as long as the pitch is wide.
  AddWorldBlock(root, "BoardNorth", {0, h / 2, w + t / 2}, {2 * outer + 2 * t, h, t}, board, true);
  AddWorldBlock(root, "BoardSouth", {0, h / 2, -w - t / 2}, {2 * outer + 2 * t, h, t}, board, true);
  AddWorldBlock(root, "BoardEast", {outer + t / 2, h / 2, 0}, {t, h, 2 * w}, board, true);
  AddWorldBlock(root, "BoardWest", {-outer - t / 2, h / 2, 0}, {t, h, 2 * w}, board, true);

  // Stands along both sides, in the two sides' colours.
  GameObject* stands = GameObject::Create("Stands", root);
  for (int side = 0; side < 2; ++side) {
    const float z = side == 0 ? w + 5 : -w - 5;
    for (int row = 0; row < 3; ++row) {
      const float step = float(row);
      const float zz = z + (side == 0 ? step * 1.6f : -step * 1.6f);
      // Height grows by twice what the centre rises, so every row stands on the ground: the tops
      // come at 1.2, 3.0 and 4.8, and the seats lie on them at 1.25, 3.05 and 4.85.
      AddWorldBlock(stands, "Stand", {0, 0.6f + step * 0.9f, zz},
                    {2 * outer, 1.2f + step * 1.8f, 1.6f}, stand, false);
      // Red seats fill the half at red's end and blue seats the other; the length of outer - 1
      // leaves half a unit free at both ends of each block.
      AddWorldBlock(stands, "Seats", {-outer / 2, 1.25f + step * 1.8f, zz},
                    {outer - 1, 0.12f, 1.2f}, seatsRed, false);
      AddWorldBlock(stands, "Seats", {outer / 2, 1.25f + step * 1.8f, zz}, {outer - 1, 0.12f, 1.2f},
                    seatsBlue, false);
    }
  }
}

}  // namespace sg::rugby_scene
