/*
 * Builds the arena from the sizes in BumperArena and returns the handles that the controller and
 * the cars need. BuildArena makes the root first, since the floor, corners, sides and hub all hang
 * from it; BuildSide and BuildHub also fill in BuiltArena as they go. Everything is measured from
 * a centre at the origin, and each side is placed along its outward normal, so one routine serves
 * all four.
 */
#include "party/minigames/bumper_cars/scenes/arena_builder.h"

#include <cmath>
#include <memory>
#include <string>

#include "party/framework/party_slots.h"
#include "party/minigames/bumper_cars/arenas/bumper_arena.h"
#include "party/minigames/bumper_cars/bumper_tags.h"
#include "party/minigames/bumper_cars/scenes/bumper_sprites.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/physics_material2d.h"

namespace sg::bumper_scene {

namespace {

// Balls are reflected by game code: the solver adds nothing of its own.
GameObject* Solid(GameObject* parent, std::string name, Vec2 centre, Vec2 size, bool trigger) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->SetLayer(bumper_tags::kArenaLayer);
  go->transform().SetPosition({centre, 0});
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  box->SetSharedMaterial(Slick());
  return go;
}

// A size given along and across a side, turned to the world.
Vec2 Oriented(const BumperSide& side, float along, float across) {
  // A size of 6 along and 0.3 across becomes (6, 0.3) on a side whose track runs along x, and
  // (0.3, 6) on the others.
  return side.IsXPos ? Vec2{along, across} : Vec2{across, along};
}

void BuildFloor(GameObject* root, const BumperArena& a) {
  const float w = 2 * a.half;
  AddScaledSprite(root, "Floor", {0, 0}, 0, {w, w}, a.floor, Sprite::Rect(), order::kFloor);
  // A light grid makes the balls' paths easy to follow.
  for (int i = 1; i < 8; ++i) {
    const float at = -a.half + w * float(i) / 8;
    AddScaledSprite(root, "GridX", {at, 0}, 0, {0.04f, w}, a.floorLines, Sprite::Rect(),
                    order::kFloor);
    AddScaledSprite(root, "GridY", {0, at}, 0, {w, 0.04f}, a.floorLines, Sprite::Rect(),
                    order::kFloor);
  }
}

void BuildCorners(GameObject* root, const BumperArena& a) {
  // Each block reaches from the end of the goal mouth to the outer face of the walls, so no gap is
  // left where two sides meet. With half 4, cornerBlock 1 and wallThickness 0.4, the size is 1.4
  // and the centre 3.7, which spans 3 to 4.4.
  const float size = a.cornerBlock + a.wallThickness;
  const float centre = a.half - a.cornerBlock + size / 2;
  for (int i = 0; i < 4; ++i) {
    // The low bit of i picks right or left and the high bit top or bottom: 0 is bottom left, 1
    // bottom right, 2 top left, 3 top right.
    const Vec2 at{i % 2 ? centre : -centre, i / 2 ? centre : -centre};
    GameObject* block = Solid(root, "CornerBlock", at, {size, size}, false);
    AddScaledSprite(block, "Block", {0, 0}, 0, {size, size}, a.block, Sprite::Rounded(0.12f),
                    order::kWall);
    AddScaledSprite(block, "Stud", {0, 0}, 0, {size * 0.4f, size * 0.4f},
                    Color::Lerp(a.block, Color::White(), 0.25f), Sprite::Circle(),
                    order::kWall + 1);
  }
}

void BuildSide(BuiltArena& built, const BumperArena& a, int slot) {
  // The slot indexes the sides, the player colours, the goal tags and the arrays of BuiltArena
  // alike, so all of them must keep the same order.
  const BumperSide& side = BumperSides()[size_t(slot)];
  const Color colour = PartySlots::Colour(slot);
  const std::string name(PartySlots::ColourName(slot));
  const float mouth = 2 * (a.half - a.cornerBlock);  // the open length between the blocks
  const Vec2 n = side.outward;

  // The side's zone in front of its goal, the track painted on it and the goal mouth.
  const float zone = a.trackInset * 2;
  // The zone is twice trackInset deep, so the track line runs along its middle.
  AddScaledSprite(built.root, name + "Zone", n * (a.half - zone / 2), 0,
                  Oriented(side, mouth, zone), Color::Lerp(a.floor, colour, 0.3f), Sprite::Rect(),
                  order::kPaint);
  const Vec2 track = n * (a.half - a.trackInset);
  AddScaledSprite(built.root, name + "Track", track, 0,
                  Oriented(side, mouth - a.carSize.x * 0.2f, 0.08f),
                  Color::Lerp(a.floor, colour, 0.6f), Sprite::Rect(), order::kPaint + 1);
  // The mouth spans from half to half + 0.7; FrameArena counts on that depth when it sizes the
  // view.
  AddScaledSprite(built.root, name + "GoalMouth", n * (a.half + 0.35f), 0,
                  Oriented(side, mouth, 0.7f), Color::Lerp(colour, Color::Black(), 0.35f),
                  Sprite::Rect(), order::kPaint);
  AddScaledSprite(built.root, name + "GoalPaint", n * (a.half - 0.04f), 0,
                  Oriented(side, mouth, 0.08f), colour, Sprite::Rect(), order::kPaint + 1);

  // The trigger spans half + 0.05 to half + 0.35, so a ball has to leave the floor before it
  // touches the line.
  GameObject* goal =
      Solid(built.root, name + "Goal", n * (a.half + 0.2f), Oriented(side, mouth, 0.3f), true);
  // MetalBallScript compares this tag with kGoalTags to learn which side was hit.
  goal->SetTag(std::string(bumper_tags::kGoalTags[size_t(slot)]));
  built.goalLines[size_t(slot)] = goal;

  // The wall's inner face lies at half, just in front of the goal trigger, so once the wall is on,
  // a ball meets it before the line and the side loses no more lives.
  GameObject* wall = Solid(built.root, name + "Wall", n * (a.half + a.wallThickness / 2),
                           Oriented(side, mouth, a.wallThickness), false);
  const Vec2 wallSize = Oriented(side, mouth, a.wallThickness);
  AddScaledSprite(wall, "Brick", {0, 0}, 0, wallSize, Color::Lerp(colour, a.block, 0.55f),
                  Sprite::Rect(), order::kWall);
  AddScaledSprite(wall, "Stripe", {0, 0}, 0, Oriented(side, mouth, a.wallThickness * 0.3f), colour,
                  Sprite::Rect(), order::kWall + 1);
  // The sprites are children of the wall, so its picture and its collider switch on together.
  wall->SetActive(false);
  built.walls[size_t(slot)] = wall;

  // The track: the car's middle stays a car's half-length clear of the blocks.
  const float reach = a.half - a.cornerBlock - a.carSize.x / 2;
  // With half 4, cornerBlock 1 and a car 1.2 long, reach is 2.4: the car's middle stops 2.4 from
  // the track's centre and its end at 3, where the block begins.
  built.trackCentres[size_t(slot)] = track;
  built.trackMin[size_t(slot)] = track - Oriented(side, reach, 0);
  built.trackMax[size_t(slot)] = track + Oriented(side, reach, 0);

  // The bot's box: the track itself (up y, down y, left x, right x).
  GameObject* holder = GameObject::Create(name + "Boundary", built.root);
  const Vec2 lo = built.trackMin[size_t(slot)], hi = built.trackMax[size_t(slot)];
  // The track has no depth, so one pair of marks falls together at its centre: Up and Down on a
  // side that runs along x, Left and Right on the others. The names below must stay in the same
  // order as these points.
  const Vec2 marks[4] = {{track.x, hi.y}, {track.x, lo.y}, {lo.x, track.y}, {hi.x, track.y}};
  const char* markNames[4] = {"Up", "Down", "Left", "Right"};
  for (int i = 0; i < 4; ++i)
    GameObject::Create(markNames[i], holder)->transform().SetPosition({marks[i], 0});
  built.boundaryHolders[size_t(slot)] = holder;
}

void BuildHub(BuiltArena& built, const BumperArena& a) {
  AddScaledSprite(built.root, "Hub", {0, 0}, 0, {1.3f, 1.3f}, a.block, Sprite::Circle(),
                  order::kPaint);
  AddScaledSprite(built.root, "HubRing", {0, 0}, 0, {1.0f, 1.0f}, Color::Rgb8(250, 200, 60),
                  Sprite::Ring(0.18f), order::kPaint + 1);
  GameObject* points = GameObject::Create("BallTransform", built.root);
  for (float degrees : a.launchDegrees) {
    const float r = degrees * kDeg2Rad;
    GameObject* point = GameObject::Create("LaunchPoint", points);
    // Angles run anticlockwise from +x, while an unturned object's local y points up, hence the 90
    // taken off. A point at 90 degrees sits at the top and is not turned; one at 180 sits on the
    // left, is turned by 90, and its local y points left, away from the hub.
    point->transform().SetPosition({std::cos(r) * a.launchRadius, std::sin(r) * a.launchRadius, 0});
    // A ball leaves along its local y axis.
    point->transform().SetEulerAngles({0, 0, degrees - 90});
    built.launchPoints.push_back(point);
  }
}

}  // namespace

std::shared_ptr<const PhysicsMaterial2D> Slick() {
  // Made on the first call and then shared by walls, goal lines, cars and balls, so it must stay
  // constant: a change for one would reach them all.
  static const auto material =
      std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{0.0f, 0.0f});
  return material;
}

BuiltArena BuildArena(const BumperArena& arena) {
  bumper_tags::DefineLayers();
  BuiltArena built;
  built.root = GameObject::Create("Arena");
  BuildFloor(built.root, arena);
  BuildCorners(built.root, arena);
  for (int slot = 0; slot < 4; ++slot)
    BuildSide(built, arena, slot);
  BuildHub(built, arena);
  // Launched balls get a top-level parent of their own, apart from the arena's fixed parts.
  built.balls = GameObject::Create("Balls");
  return built;
}

}  // namespace sg::bumper_scene
