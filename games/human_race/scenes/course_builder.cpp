/*
 * Turns a course table into game objects under one root. BuildCourse walks the table's lists and
 * places nearly everything through Piece, which sizes an object from its rectangle; small helpers
 * then add the mesh, a solid collider or a trigger. Blocks, edge lines, movers and the background
 * carry a RandomMaterial marker, and the manager on the root colours them when it starts. Pads and
 * the finish line bring their own materials.
 */
#include "games/human_race/scenes/course_builder.h"

#include <algorithm>
#include <string>

#include "games/human_race/check_point.h"
#include "games/human_race/direction_trigger.h"
#include "games/human_race/high_jump_platform.h"
#include "games/human_race/human_race_tags.h"
#include "games/human_race/jump_trigger.h"
#include "games/human_race/move_on_path_script.h"
#include "games/human_race/random_material.h"
#include "games/human_race/random_material_manager.h"
#include "games/human_race/scenes/runner_animations.h"
#include "games/human_race/transform_path_script.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics3d/box_collider.h"

namespace sg::human_scene {

namespace {

using course::kDepth;
using course::Rect;

constexpr float kLineThickness = 0.12f;
constexpr float kPadHeight = 0.25f;
constexpr float kPadWidth = 1.2f;

// Centres the object on the rectangle and uses its size as the scale, so a unit mesh or collider
// added later fills it exactly. A rectangle from (5.5, 6) to (6, 19) gives centre (5.75, 12.5) and
// scale 0.5 by 13. The root must stay unscaled at the origin for this to hold.
GameObject* Piece(GameObject* parent, std::string name, const Rect& r, float depth) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  const Vec2 c = r.center();
  go->transform().SetPosition({c.x, c.y, 0});
  go->transform().SetLocalScale({r.width(), r.height(), depth});
  return go;
}

// The finish: a chequered strip on the floor and an arch at the back of the course, so that
// nothing stands between the camera and the runners (the trigger volume itself is not drawn).
void AddFinishLine(GameObject* root, const Rect& r) {
  GameObject* line = GameObject::Create("FinishLine", root);
  const float x = r.center().x, floor = r.y0;
  const auto white = Material::Create("FinishWhite", Color::Rgb8(250, 250, 245));
  const auto black = Material::Create("FinishBlack", Color::Rgb8(40, 40, 48));
  auto box = [&](Vec3 at, Vec3 size, const MaterialPtr& m, PrimitiveMesh mesh) {
    GameObject* go = GameObject::Create("Tile", line);
    go->transform().SetPosition(at);
    go->transform().SetLocalScale(size);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->SetSharedMaterial(m);
    renderer->castShadows = false;
  };
  constexpr int kTiles = 8;
  // The tiles are squares whose edge is an eighth of the course depth, so each row spans the full
  // depth.
  const float tile = kDepth / kTiles;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < kTiles; ++i) {
      // Half a tile is added to reach the tile's centre; the first and last tiles end flush with
      // the front and back of the course.
      const float z = -kDepth / 2 + tile * (float(i) + 0.5f);
      // The two rows lie half a tile either side of the finish's middle. A tile 0.02 high centred
      // 0.01 above the floor rests on it, and the parity of i + row alternates the colours.
      box({x + (float(row) - 0.5f) * tile, floor + 0.01f, z}, {tile, 0.02f, tile},
          (i + row) % 2 ? black : white, PrimitiveMesh::kBox);
    }
  }
  // The arch stands 0.2 behind the course's back edge and is at least 2.6 high; a finish 3 units
  // tall raises it to 3.
  const float back = kDepth / 2 + 0.2f, top = floor + std::max(2.6f, r.height());
  // The cylinder's y scale is half the post's height, which reaches from floor to top with a mesh
  // two units tall.
  for (const float side : {-1.0f, 1.0f})
    box({x + side * 0.9f, (floor + top) / 2, back}, {0.18f, (top - floor) / 2, 0.18f}, white,
        PrimitiveMesh::kCylinder);
  // The bar reaches 1.05 to each side, just past the posts' outer edges at 0.99.
  box({x, top, back}, {2.1f, 0.35f, 0.12f}, black, PrimitiveMesh::kBox);
}

// Sets no material itself: the marker tells RandomMaterialManager which of its draws the renderer
// gets.
MeshRenderer* Look(GameObject* go, Meshes meshType, PrimitiveMesh mesh = PrimitiveMesh::kBox) {
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  go->AddComponent<RandomMaterial>()->meshType = meshType;
  return renderer;
}

// Colliders take the object's scale, so a unit box spans the piece.
void Solid(GameObject* go) {
  go->AddComponent<BoxCollider>();
}

// A trigger reports entries without blocking the runners, which is what zones, pads, checkpoints
// and the finish need.
void Trigger(GameObject* go) {
  go->AddComponent<BoxCollider>()->SetIsTrigger(true);
}

void AddBlock(GameObject* root, const course::Block& block, int index) {
  GameObject* go = Piece(root, "Block" + std::to_string(index), block.rect, kDepth);
  Look(go, block.look);
  Solid(go);
  // A coloured edge along the top of every floor wider than it is tall.
  if (block.rect.width() > block.rect.height()) {
    const Rect& r = block.rect;
    // The strip rises 0.01 above the block and stands out 0.02 at front and back, so its faces do
    // not coincide with the block's and flicker. It has no collider; runners stand on the block
    // itself.
    GameObject* line = Piece(root, "Line" + std::to_string(index),
                             {r.x0, r.y1 - kLineThickness, r.x1, r.y1 + 0.01f}, kDepth + 0.04f);
    Look(line, Meshes::lines);
  }
}

void AddPad(GameObject* root, const course::Pad& pad, int index) {
  // The pad's position is the middle of its bottom edge: a pad at (18.9, 0) covers x 18.3 to 19.5
  // and y 0 to 0.25.
  const Rect r{pad.at.x - kPadWidth / 2, pad.at.y, pad.at.x + kPadWidth / 2, pad.at.y + kPadHeight};
  GameObject* go = Piece(root, "HighJump" + std::to_string(index), r, kDepth * 0.8f);
  // The look is a child, so that the launch animation stretches it and not the trigger.
  GameObject* spring = GameObject::Create("Spring", go);
  // The child keeps its default transform and so fills the pad. With no RandomMaterial marker, it
  // keeps this colour when the course is coloured.
  auto* renderer = spring->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kBox;
  renderer->SetSharedMaterial(Material::Create("Pad", Color::Rgb8(255, 90, 60)));
  renderer->sharedMaterial->emission = 0.4f;
  Trigger(go);
  auto* platform = go->AddComponent<HighJumpPlatform>();
  platform->anim = go->AddComponent<Animator>();
  platform->anim->SetController(PadController());
}

// Builds the waypoints as objects of their own beside the moving platform, not below it, so that
// they stay put while it travels.
void AddMover(GameObject* root, const course::Mover& mover, int index) {
  const std::string name = "Mover" + std::to_string(index);
  GameObject* path = GameObject::Create(name + "Path", root);
  for (size_t i = 0; i < mover.path.size(); ++i) {
    GameObject* point = GameObject::Create("Point" + std::to_string(i), path);
    point->transform().SetPosition({mover.path[i].x, mover.path[i].y, 0});
  }
  auto* pathScript = path->AddComponent<TransformPathScript>();
  // The platform starts centred on its first waypoint; an empty path puts it at the origin.
  const Vec2 first = mover.path.empty() ? Vec2{} : mover.path.front();
  const Rect r{first.x - mover.size.x / 2, first.y - mover.size.y / 2, first.x + mover.size.x / 2,
               first.y + mover.size.y / 2};
  GameObject* go = Piece(root, name, r, kDepth);
  Look(go, Meshes::lines);
  Solid(go);
  auto* follow = go->AddComponent<MoveOnPathScript>();
  follow->PathToFollow = pathScript;
  follow->speed = mover.speed;
  // With the default distance of 1 the platform would turn back a whole unit short of each
  // waypoint; this brings it practically onto the point.
  follow->ReachDistance = 0.01f;
}

}  // namespace

std::vector<MaterialPtr> PlatformMaterials() {
  return {Material::Create("Platform Coral", Color::Rgb8(240, 120, 100)),
          Material::Create("Platform Teal", Color::Rgb8(60, 170, 170)),
          Material::Create("Platform Violet", Color::Rgb8(140, 110, 210)),
          Material::Create("Platform Sand", Color::Rgb8(230, 190, 110)),
          Material::Create("Platform Leaf", Color::Rgb8(110, 190, 100))};
}

std::vector<MaterialPtr> BackgroundMaterials() {
  auto make = [](const char* name, Color c) {
    auto m = Material::Create(name, c);
    // Unlit, so the scene's lights do not shade the sky colour.
    m->unlit = true;
    return m;
  };
  return {
      make("Sky Blue", Color::Rgb8(150, 205, 245)), make("Sky Peach", Color::Rgb8(250, 215, 180)),
      make("Sky Mint", Color::Rgb8(180, 235, 210)), make("Sky Lilac", Color::Rgb8(215, 200, 245))};
}

std::vector<CheckPoint*> BuildCourse(const course::Course& course) {
  GameObject* root = GameObject::Create("Course");
  auto* colours = root->AddComponent<RandomMaterialManager>();
  // The palettes must be in place before the manager's Start, which draws from them.
  colours->platformMaterials = PlatformMaterials();
  colours->backgroundMaterials = BackgroundMaterials();

  const Rect& b = course.bounds;
  // The backdrop reaches 20 units past the bounds on each side: bounds from -1 to 21 give -21 to
  // 41.
  GameObject* background =
      Piece(root, "Background", {b.x0 - 20, b.y0 - 20, b.x1 + 20, b.y1 + 20}, 0.1f);
  // Piece places things at depth 0, so the backdrop is moved behind the course here, farther back
  // than the finish arch.
  background->transform().SetPosition({b.center().x, b.center().y, kDepth / 2 + 1.5f});
  Look(background, Meshes::background);

  for (size_t i = 0; i < course.blocks.size(); ++i)
    AddBlock(root, course.blocks[i], int(i));
  for (size_t i = 0; i < course.jumps.size(); ++i) {
    GameObject* go = Piece(root, "Jump" + std::to_string(i), course.jumps[i].rect, kDepth);
    go->SetTag(std::string(human_race_tags::kJump));
    Trigger(go);
    go->AddComponent<JumpTrigger>()->probability = course.jumps[i].probability;
  }
  for (size_t i = 0; i < course.pads.size(); ++i)
    AddPad(root, course.pads[i], int(i));
  for (size_t i = 0; i < course.turns.size(); ++i) {
    GameObject* go = Piece(root, "Direction" + std::to_string(i), course.turns[i].rect, kDepth);
    Trigger(go);
    go->AddComponent<DirectionTrigger>()->direction = course.turns[i].direction;
  }
  std::vector<CheckPoint*> checkPoints;
  for (size_t i = 0; i < course.checkpoints.size(); ++i) {
    GameObject* go = Piece(root, "CheckPoint" + std::to_string(i), course.checkpoints[i], kDepth);
    Trigger(go);
    // Table order matters: PlaceManager numbers its checkpoints by their position in the list.
    checkPoints.push_back(go->AddComponent<CheckPoint>());
  }
  for (size_t i = 0; i < course.movers.size(); ++i)
    AddMover(root, course.movers[i], int(i));

  GameObject* finish = Piece(root, "Finish", course.finish, kDepth);
  // PlaceTracker counts a lap on entering a trigger with this tag. The drawn line is a separate
  // object without colliders, so it adds no crossings.
  finish->SetTag(std::string(human_race_tags::kFinish));
  Trigger(finish);
  AddFinishLine(root, course.finish);
  return checkPoints;
}

}  // namespace sg::human_scene
