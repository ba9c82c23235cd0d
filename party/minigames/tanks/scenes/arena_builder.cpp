/*
 * Builds an arena's objects from its TankArena description and hands back the pointers that scene
 * code wires into controllers. The objects hang under one "Arena" root: Solid makes colliders that
 * block, Zone makes tagged triggers that only report contact, and AddSprite gives them their look.
 * BuildArena defines the layers first, because zones and sensor masks use them, then lays the
 * shared parts, those of one mode, and the starts last. Spawns, lights and doors are filled in one
 * loop, so an index means the same start in each list that is filled.
 */
#include "party/minigames/tanks/scenes/arena_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "party/framework/party_slots.h"
#include "party/minigames/common/sense.h"
#include "party/minigames/tanks/arenas/tank_arena.h"
#include "party/minigames/tanks/push_zone.h"
#include "party/minigames/tanks/scenes/tank_builder.h"
#include "party/minigames/tanks/scenes/tank_prefabs.h"
#include "party/minigames/tanks/scenes/tank_sprites.h"
#include "party/minigames/tanks/spawn_door.h"
#include "party/minigames/tanks/tank_tags.h"
#include "party/minigames/tanks/turrel_script.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/box_collider2d.h"

namespace sg::tank_scene {

namespace {

constexpr float kWallThickness = 0.6f;
constexpr float kPlaneEntry = 11.0f;  // beyond the side walls, where the plane comes in
constexpr float kPlaneExit = 12.6f;   // where it leaves
constexpr float kZoneSize = 1.2f;

GameObject* Solid(GameObject* parent, std::string name, Vec2 centre, Vec2 size, float degrees) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetPosition({centre, 0});
  go->transform().SetEulerAngles({0, 0, degrees});
  go->AddComponent<BoxCollider2D>()->SetSize(size);
  return go;
}

GameObject* Zone(GameObject* parent, std::string name, std::string_view tag, int layer, Vec2 centre,
                 Vec2 size) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->SetTag(std::string(tag));
  go->SetLayer(layer);
  go->transform().SetPosition({centre, 0});
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  return go;
}

void AddWall(GameObject* root, const TankArena& a, Vec2 centre, Vec2 size, float degrees) {
  GameObject* wall = Solid(root, "Wall", centre, size, degrees);
  AddSprite(wall, "Shadow", {0.08f, -0.1f}, 0, size, Color::Rgb8(0, 0, 0, 50), Sprite::Rect(),
            order::kWall);
  AddSprite(wall, "Stone", {0, 0}, 0, size, a.wall, Sprite::Rounded(0.08f), order::kWall + 1);
  // The top is 0.08 smaller on each side, which leaves a rim of the stone colour showing.
  AddSprite(wall, "Top", {0, 0}, 0, {size.x - 0.16f, size.y - 0.16f}, a.wallTop,
            Sprite::Rounded(0.08f), order::kWall + 2);
}

void BuildFloor(GameObject* root, const TankArena& a) {
  const Vec2 size{2 * TankArena::kHalfWidth, 2 * TankArena::kHalfHeight};
  AddSprite(root, "Floor", {0, 0}, 0, size, a.floor, Sprite::Rect(), order::kFloor);
  // Starts at 1 and stops before 9, so 8 lines cut the floor into 9 columns and none falls on the
  // floor's edge; the rows below use 6 lines for 7.
  for (int i = 1; i < 9; ++i) {
    const float x = -TankArena::kHalfWidth + size.x * float(i) / 9;
    AddSprite(root, "GridX", {x, 0}, 0, {0.05f, size.y}, a.floorLines, Sprite::Rect(),
              order::kFloor);
  }
  for (int i = 1; i < 7; ++i) {
    const float y = -TankArena::kHalfHeight + size.y * float(i) / 7;
    AddSprite(root, "GridY", {0, y}, 0, {size.x, 0.05f}, a.floorLines, Sprite::Rect(),
              order::kFloor);
  }
  // Wall centres lie half a thickness (0.3) outside the floor, so the inner faces meet its edge
  // exactly and no playing space is lost.
  const float w = TankArena::kHalfWidth + kWallThickness / 2;
  const float h = TankArena::kHalfHeight + kWallThickness / 2;
  // The top and bottom walls run one thickness past the floor at each end and close the corners,
  // so the side walls need just the floor's height.
  const float across = 2 * (TankArena::kHalfWidth + kWallThickness);
  const float up = 2 * TankArena::kHalfHeight;
  AddWall(root, a, {0, -h}, {across, kWallThickness}, 0);
  AddWall(root, a, {0, h}, {across, kWallThickness}, 0);
  AddWall(root, a, {-w, 0}, {kWallThickness, up}, 0);
  AddWall(root, a, {w, 0}, {kWallThickness, up}, 0);
}

void BuildCrate(GameObject* root, Vec2 at) {
  GameObject* crate = Solid(root, "Crate", at, {0.9f, 0.9f}, 0);
  // BooletScript destroys an object with this tag on contact; the sprites are children and go with
  // it.
  crate->SetTag(std::string(tank_tags::kHazard));
  AddSprite(crate, "Shadow", {0.06f, -0.08f}, 0, {0.9f, 0.9f}, Color::Rgb8(0, 0, 0, 50),
            Sprite::Rect(), order::kWall);
  AddSprite(crate, "Wood", {0, 0}, 0, {0.9f, 0.9f}, Color::Rgb8(176, 120, 64), Sprite::Rect(),
            order::kWall + 1);
  AddSprite(crate, "Plank", {0, 0}, 45, {1.1f, 0.14f}, Color::Rgb8(140, 92, 48), Sprite::Rect(),
            order::kWall + 2);
  AddSprite(crate, "Plank", {0, 0}, -45, {1.1f, 0.14f}, Color::Rgb8(140, 92, 48), Sprite::Rect(),
            order::kWall + 2);
}

void BuildTurret(GameObject* root, const TankArena::Turret& t, int index, TankMode mode) {
  // Index 0 becomes "Turret1". The numbers keep the names distinct, which matters because a
  // projectile passes over anything that shares its own name.
  GameObject* turret =
      Solid(root, "Turret" + std::to_string(index + 1), t.pose.at, {1.0f, 1.0f}, t.pose.degrees);
  const Color body = Color::Rgb8(70, 70, 84);
  AddSprite(turret, "Base", {0, 0}, 0, {1.0f, 1.0f}, body, Sprite::Rounded(0.2f), order::kWall + 1);
  AddSprite(turret, "Dome", {0, 0}, 0, {0.66f, 0.66f}, Color::Rgb8(110, 110, 128), Sprite::Circle(),
            order::kWall + 2);
  for (float side : {0.15f, -0.15f}) {
    AddSprite(turret, "Gun", {0.52f, side}, 0, {0.42f, 0.1f}, Color::Rgb8(40, 40, 48),
              Sprite::Rect(), order::kWall + 3);
  }
  AddSprite(turret, "Eye", {0, 0}, 0, {0.22f, 0.22f},
            t.watching ? Color::Rgb8(255, 80, 80) : Color::Rgb8(255, 200, 60), Sprite::Circle(),
            order::kWall + 4);
  auto* script = turret->AddComponent<TurrelScript>();
  script->IsNeedRotation = t.watching;
  script->ShootTime = t.shootTime;
  script->ShhotTimer = t.shootTime * 0.5f;  // the first volley comes half a period in
  script->Laser = TurretLaserPrefab(mode);
  for (int i = 0; i < 2; ++i) {
    GameObject* muzzle = GameObject::Create("LaserTransform", turret);
    // Each muzzle lines up with a gun, 0.15 to either side. The guns end at 0.52 + 0.21 = 0.73, so
    // 0.8 is just past them and outside the 1 by 1 collider, whose edge is at 0.5.
    muzzle->transform().SetLocalPosition({0.8f, i == 0 ? 0.15f : -0.15f, 0});
    script->LaserTransform[size_t(i)] = muzzle;
  }
  if (t.watching) {
    // Only a watching turret gets a sensor; its mask holds just the tank layer, so walls and
    // crates are not picked up as targets.
    GameObject* check = GameObject::Create("CheckTarget", turret);
    auto* sense = check->AddComponent<Sense>();
    sense->checkRadius = t.senseRadius;
    sense->CheckLayers = LayerMask::Bit(tank_tags::kTankLayer);
    script->CheckTarget = check;
    // The ring is a child of the root, so it stays put when the turret turns, and its size is the
    // diameter: a radius of 3 gives 6 by 6.
    AddSprite(root, "Range", t.pose.at, 0, {2 * t.senseRadius, 2 * t.senseRadius},
              Color::Rgb8(255, 80, 80, 40), Sprite::Ring(0.01f), order::kPaint);
  }
}

void BuildPad(GameObject* root, const TankArena::Pad& p) {
  GameObject* pad = Zone(root, "Conveyor", "Untagged", tank_tags::kEffectorLayer, p.centre, p.size);
  auto* push = pad->AddComponent<PushZone>();
  // Normalized so that `speed` alone sets the pace: a direction of {2, 0} pushes no faster than
  // {1, 0}.
  push->direction = p.direction.Normalized();
  push->speed = p.speed;
  AddSprite(pad, "Belt", {0, 0}, 0, p.size, Color::Rgb8(96, 104, 116), Sprite::Rect(),
            order::kPaint);
  const float degrees = std::atan2(p.direction.y, p.direction.x) * kRad2Deg;
  // The belt's longer side is not considered: arrows are strung along whichever axis the direction
  // leans to, and an exact diagonal counts as y.
  const bool alongX = std::abs(p.direction.x) > std::abs(p.direction.y);
  const float length = alongX ? p.size.x : p.size.y;
  // About one arrow per 1.2 units, at least one. A length of 3 gives int(2.5) = 2 arrows, each
  // centred in its half, at -0.75 and 0.75.
  const int arrows = std::max(1, int(length / 1.2f));
  for (int i = 0; i < arrows; ++i) {
    const float at = -length / 2 + length * (float(i) + 0.5f) / float(arrows);
    AddSprite(pad, "Arrow", alongX ? Vec2{at, 0} : Vec2{0, at}, degrees, {0.55f, 0.55f},
              Color::Rgb8(250, 210, 80), Sprite::Arrow(), order::kPaint + 1);
  }
}

void BuildPlaneRoute(BuiltArena& built, const TankArena& a) {
  // Entries past the second are ignored; with fewer than two, the remaining pointers in
  // `planeStarts` stay null.
  for (size_t i = 0; i < a.planeStarts.size() && i < 2; ++i) {
    GameObject* start = GameObject::Create("PlaneStartPos", built.root);
    start->transform().SetPosition({a.planeStarts[i].at, 0});
    start->transform().SetEulerAngles({0, 0, a.planeStarts[i].degrees});
    built.planeStarts[i] = start;
  }
  for (Vec2 at : a.dropZones) {
    Zone(built.root, "SpawnPos", tank_tags::kSpawnPos, tank_tags::kZoneLayer, at,
         {kZoneSize, kZoneSize});
    AddSprite(built.root, "DropMark", at, 45, {0.9f, 0.9f}, Color::Rgb8(255, 255, 255, 70),
              Sprite::Ring(0.1f), order::kPaint);
  }
  const float height = 2 * TankArena::kHalfHeight + 4;
  for (float x : {-kPlaneExit, kPlaneExit})
    Zone(built.root, "Finish", tank_tags::kFinish, tank_tags::kZoneLayer, {x, 0}, {0.6f, height});
}

void BuildFlags(BuiltArena& built, const TankArena& a) {
  // Side 0 is red and side 1 blue in the bases, the flags and the result alike, the same order as
  // FlagGameController's Flag array.
  for (int side = 0; side < 2; ++side) {
    const Color colour = PartySlots::Colour(side);  // red, blue
    const Vec2 base = a.bases[size_t(side)];
    Zone(built.root, "Base", side == 0 ? tank_tags::kRedBase : tank_tags::kBlueBase,
         tank_tags::kZoneLayer, base, {1.6f, 1.6f});
    AddSprite(built.root, "BasePaint", base, 0, {1.8f, 1.8f}, colour.WithAlpha(0.3f),
              Sprite::Rounded(0.2f), order::kPaint);
    AddSprite(built.root, "BaseRing", base, 0, {1.8f, 1.8f}, colour, Sprite::Ring(0.06f),
              order::kPaint + 1);
    const Vec2 at = a.flags[size_t(side)];
    AddSprite(built.root, "FlagSpot", at, 0, {1.0f, 1.0f}, colour.WithAlpha(0.35f),
              Sprite::Circle(), order::kPaint);
    // The flag is an object of its own, apart from the painted spot, so switching it off while it
    // is carried leaves the spot visible.
    GameObject* flag = Zone(built.root, side == 0 ? "RedFlag" : "BlueFlag",
                            side == 0 ? tank_tags::kRedFlag : tank_tags::kBlueFlag,
                            tank_tags::kZoneLayer, at, {0.8f, 0.8f});
    AddSprite(flag, "Pole", {-0.18f, 0}, 0, {0.08f, 0.9f}, Color::Rgb8(60, 50, 40), Sprite::Rect(),
              order::kBox);
    AddSprite(flag, "Cloth", {0.05f, 0.2f}, -90, {0.5f, 0.48f}, colour, Sprite::Triangle(),
              order::kBox + 1);
    built.flags[size_t(side)] = flag;
  }
}

SpawnDoor* BuildDoor(GameObject* marker, Color colour) {
  // The door stands just behind the start, across the tank's facing.
  GameObject* door = GameObject::Create("Door", marker);
  door->transform().SetLocalPosition({-0.9f, 0, 0});
  door->transform().SetLocalEulerAngles({0, 0, 90});
  AddSprite(door, "Frame", {0, 0}, 0, {1.5f, 0.3f}, Color::Rgb8(60, 60, 66), Sprite::Rect(),
            order::kPaint + 1);
  auto* anim = door->AddComponent<SpawnDoor>();
  // The leaves are 0.48 wide and centred 0.25 off the middle, which leaves a gap of 0.02 between
  // them. The `&` takes the address of the object that gameObject() returns, not of the sprite.
  anim->LeftLeaf = &AddSprite(door, "LeftLeaf", {-0.25f, 0}, 0, {0.48f, 0.22f}, colour,
                              Sprite::Rect(), order::kPaint + 2)
                        ->gameObject();
  anim->RightLeaf = &AddSprite(door, "RightLeaf", {0.25f, 0}, 0, {0.48f, 0.22f}, colour,
                               Sprite::Rect(), order::kPaint + 2)
                         ->gameObject();
  return anim;
}

Color SpawnColour(TankMode mode, size_t index) {
  if (mode != TankMode::kFlag)
    return PartySlots::Colour(int(index));
  // Listed by the spawn slots of FlagGameController (red, orange, yellow, blue, violet, green),
  // which is why the PartySlots numbers run 0, 3, 1, 2. Another order here would paint pads and
  // doors in the wrong tanks' colours.
  static const Color kBySlot[6] = {PartySlots::Colour(0), kOrange, PartySlots::Colour(3),
                                   PartySlots::Colour(1), kViolet, PartySlots::Colour(2)};
  return kBySlot[index % 6];
}

void BuildSpawns(BuiltArena& built, const TankArena& a, TankMode mode) {
  for (size_t i = 0; i < a.spawns.size(); ++i) {
    const Color colour = SpawnColour(mode, i);
    GameObject* marker = GameObject::Create("SpawnTransform", built.root);
    marker->transform().SetPosition({a.spawns[i].at, 0});
    marker->transform().SetEulerAngles({0, 0, a.spawns[i].degrees});
    AddSprite(marker, "Pad", {0, 0}, 0, {1.3f, 1.3f}, colour.WithAlpha(0.22f), Sprite::Circle(),
              order::kPaint);
    GameObject* light =
        &AddSprite(marker, "SpawnLight", {0, 0}, 0, {1.7f, 1.7f}, Color::Rgb8(255, 250, 200, 170),
                   Sprite::Ring(0.12f), order::kTank + 7)
             ->gameObject();
    // Hidden until a controller shows it; the flag controller does so while a tank waits to
    // return.
    light->SetActive(false);
    built.spawns.push_back(marker);
    built.lights.push_back(light);
    // `doors` stays empty in the other modes, so it must not be indexed by start there.
    if (mode == TankMode::kFlag)
      built.doors.push_back(BuildDoor(marker, colour));
  }
}

}  // namespace

BuiltArena BuildArena(const TankArena& arena, TankMode mode) {
  tank_tags::DefineLayers();
  BuiltArena built;
  built.root = GameObject::Create("Arena");
  BuildFloor(built.root, arena);
  for (const TankArena::Block& block : arena.walls)
    AddWall(built.root, arena, block.centre, block.size, block.degrees);
  for (Vec2 crate : arena.hazards)
    BuildCrate(built.root, crate);
  for (size_t i = 0; i < arena.turrets.size(); ++i)
    BuildTurret(built.root, arena.turrets[i], int(i), mode);
  for (const TankArena::Pad& pad : arena.pads)
    BuildPad(built.root, pad);
  if (mode == TankMode::kBattle)
    BuildPlaneRoute(built, arena);
  if (mode == TankMode::kFlag)
    BuildFlags(built, arena);
  BuildSpawns(built, arena, mode);
  return built;
}

}  // namespace sg::tank_scene
