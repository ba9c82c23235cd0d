/*
 * Builds the room from scaled boxes and a disc, then sets the camera to fit it. BuildArena and
 * FrameArena draw on the same arena constants, so a change to the room's height or wall thickness
 * moves the view with it. The spawn points lie at z = 0, and the camera's distance is measured
 * from that plane. The room's shell and the ledges are solid, while the trim on the back wall and
 * the mat are only drawn.
 */
#include "party/minigames/ninja/scenes/arena_builder.h"

#include <cmath>
#include <string>

#include "party/minigames/ninja/arena/ninja_arena.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics3d/box_collider.h"

namespace sg::ninja_scene {

namespace {

using namespace ninja_arena;

constexpr Color kPaperWall = Color::Rgb8(244, 232, 208);
constexpr Color kFrame = Color::Rgb8(92, 60, 40);
constexpr Color kFloor = Color::Rgb8(176, 120, 72);
constexpr Color kLedge = Color::Rgb8(120, 80, 50);
constexpr Color kSun = Color::Rgb8(250, 196, 150);
constexpr Color kMat = Color::Rgb8(200, 190, 130);

// In degrees and measured vertically, as FrameArena derives the distance from the view's height.
constexpr float kFieldOfView = 40;
// The view's height in room units: the room with its walls and the band above it.
constexpr float kViewBottom = -kWall - 0.3f;
constexpr float kViewTop = kHeight + kWall + 1.3f;

// `size` is the full extent, because it scales a unit box: a centre of 5 and a size of 2 along an
// axis reach from 4 to 6.
GameObject* Block(GameObject& parent, const char* name, Vec3 centre, Vec3 size, Color colour,
                  bool solid = true) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetPosition(centre);
  go->transform().SetLocalScale(size);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = PrimitiveMesh::kBox;
  r->SetSharedMaterial(Material::Create(name, colour));
  if (solid)
    go->AddComponent<BoxCollider>();  // a unit box, scaled with the object
  return go;
}

GameObject* Disc(GameObject& parent, const char* name, Vec3 centre, float diameter, Color colour) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetPosition(centre);
  go->transform().SetEulerAngles({-90, 0, 0});  // the cylinder's axis towards the camera
  // Scale applies before the rotation, so y is the disc's thickness, which ends up along the view,
  // and x and z are its diameter.
  go->transform().SetLocalScale({diameter, 0.02f, diameter});
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = PrimitiveMesh::kCylinder;
  r->castShadows = false;
  r->SetSharedMaterial(Material::Create(name, colour));
  return go;
}

}  // namespace

std::vector<Ref<GameObject>> BuildArena() {
  GameObject* room = GameObject::Create("Dojo");
  const float depth = kBack - kFront;
  const float midZ = (kBack + kFront) / 2;
  // Floor and ceiling run past the side walls to close the corners. A half width of 8 with walls
  // of 1, for instance, would make them 18 wide.
  const float outer = kHalfWidth + kWall;
  // Each slab is centred half a wall outside the room, so its inner face lies exactly on the
  // room's edge: here the floor's top is at y = 0.
  Block(*room, "Floor", {0, -kWall / 2, midZ}, {2 * outer, kWall, depth}, kFloor);
  Block(*room, "Ceiling", {0, kHeight + kWall / 2, midZ}, {2 * outer, kWall, depth}, kFrame);
  Block(*room, "WallLeft", {-kHalfWidth - kWall / 2, kHeight / 2, midZ}, {kWall, kHeight, depth},
        kFrame);
  Block(*room, "WallRight", {kHalfWidth + kWall / 2, kHeight / 2, midZ}, {kWall, kHeight, depth},
        kFrame);
  // The back wall is paper in a wooden frame: it takes the ninjas' shadows.
  Block(*room, "BackWall", {0, kHeight / 2, kBack + 0.2f}, {2 * outer, kHeight + 2 * kWall, 0.4f},
        kPaperWall);
  // The posts are 0.1 deep and centred 0.05 in front of kBack, so they sit flush against the
  // paper. They have no collider, which keeps bodies from catching on them.
  for (float x : {-kHalfWidth / 2, 0.0f, kHalfWidth / 2}) {
    Block(*room, "Post", {x, kHeight / 2, kBack - 0.05f}, {0.18f, kHeight, 0.1f}, kFrame, false);
  }
  Block(*room, "Rail", {0, kHeight * 0.62f, kBack - 0.05f}, {2 * kHalfWidth, 0.14f, 0.1f}, kFrame,
        false);
  // Posts and rail reach forward to kBack - 0.1, so a disc centred at kBack - 0.12 is drawn in
  // front of them.
  Disc(*room, "Sun", {0, kHeight * 0.62f + 0.6f, kBack - 0.12f}, 3.2f, kSun);
  // The mat rises 0.02 above the floor but has no collider, so bodies rest on the floor beneath
  // it.
  Block(*room, "Mat", {0, 0.01f, midZ}, {2 * kHalfWidth - 1, 0.02f, depth - 0.4f}, kMat, false);
  for (const Ledge& ledge : Ledges()) {
    Block(*room, "Ledge", {ledge.centre.x, ledge.centre.y, midZ},
          {ledge.size.x, ledge.size.y, depth}, kLedge);
  }

  GameObject* sun = GameObject::Create("Sun Light");
  sun->transform().SetEulerAngles({48, 28, 0});  // from above, in front and to the left
  sun->AddComponent<Light>()->intensity = 1.05f;

  std::vector<Ref<GameObject>> points;
  GameObject* holder = GameObject::Create("SpawnPoints");
  int n = 0;
  for (const Vec2 p : SpawnPoints()) {
    // A box takes over its point's name and frees the point by it, so the names must differ; the
    // numbering starts at "Point1".
    GameObject* point = GameObject::Create("Point" + std::to_string(++n), holder);
    point->transform().SetPosition({p.x, p.y, 0});
    points.emplace_back(point);
  }
  return points;
}

void FrameArena(GameObject& camera) {
  auto* view = camera.GetComponent<Camera>();
  view->orthographic = false;
  view->fieldOfView = kFieldOfView;
  const float height = kViewTop - kViewBottom;
  // Half the height over the tangent of half the angle: a view 12 units high would need 6 / tan
  // 20°, about 16.5 units. Only the plane z = 0 fits exactly, as nearer things look larger.
  const float distance = height / 2 / std::tan(kFieldOfView / 2 * kDeg2Rad);
  camera.transform().SetPosition({0, (kViewTop + kViewBottom) / 2, -distance});
  camera.transform().SetEulerAngles({0, 0, 0});
}

}  // namespace sg::ninja_scene
