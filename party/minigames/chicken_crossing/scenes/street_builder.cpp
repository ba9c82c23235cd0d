#include "party/minigames/chicken_crossing/scenes/street_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "party/minigames/chicken_crossing/car_spawner.h"
#include "party/minigames/chicken_crossing/scenes/car_prefabs.h"
#include "party/minigames/chicken_crossing/scenes/street_sprites.h"
#include "party/minigames/chicken_crossing/street/street_layout.h"
#include "party/minigames/chicken_crossing/street_car_script.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/random/random.h"

namespace sg::street_scene {

namespace {

constexpr float kWall = 0.4f;
constexpr float kKerb = 0.22f;
constexpr float kDash = 0.5f;

void AddWall(GameObject* root, const char* name, Vec2 centre, Vec2 size) {
  GameObject* wall = GameObject::Create(name, root);
  wall->transform().SetLocalPosition({centre, 0});
  wall->AddComponent<BoxCollider2D>()->SetSize(size);
}

bool OnRoad(const StreetLayout& s, float y) {
  return std::any_of(s.lanes.begin(), s.lanes.end(),
                     [&](const LaneData& lane) { return std::abs(y - lane.y) <= s.laneWidth / 2; });
}

void BuildLane(GameObject* root, const StreetLayout& s, const LaneData& lane, size_t index) {
  const float reach = s.roadReach;
  AddScaledSprite(root, "Lane" + std::to_string(index), {0, lane.y}, 0, {2 * reach, s.laneWidth},
                  s.road, Sprite::Rect(), order::kRoad);
  // Kerbs where the road meets the verge; dashes where it meets another lane.
  for (const float side : {-1.0f, 1.0f}) {
    const float edge = lane.y + side * s.laneWidth / 2;
    if (OnRoad(s, edge + side * 0.05f)) {
      if (side > 0) {
        for (float x = -reach; x < reach; x += 2 * kDash)
          AddScaledSprite(root, "Dash", {x + kDash / 2, edge}, 0, {kDash, 0.06f}, kFence,
                          Sprite::Rect(), order::kMarking);
      }
    } else {
      AddScaledSprite(root, "Kerb", {0, edge + side * kKerb / 2}, 0, {2 * reach, kKerb}, s.verge,
                      Sprite::Rect(), order::kMarking);
    }
  }
}

// Puts the cars on the lane that its spawner would have sent in the time a car needs to drive
// it, so the traffic is the same from the first frame on (with an empty road, the first walkers
// to cross on the side where the cars come in late had an easier start). Returns the wait
// before the spawner's next car.
float FillLane(CarSpawner& spawner, float speed, float range) {
  const auto gap = [&] {
    return Random::Range(spawner.MinValue, spawner.MaxValue) + spawner.waveWait;
  };
  const float next = gap();
  const float since = Random::Range(0.0f, next);  // since the last car left the entry
  const Transform& entry = spawner.gameObject().transform();
  for (float driven = speed * since; driven < range; driven += speed * gap()) {
    const Prefab& car = spawner.Car[size_t(Random::Range(0, int(spawner.Car.size())))];
    GameObject* placed = car.Instantiate(entry.position() + entry.up() * driven, entry.rotation());
    if (auto* drive = placed != nullptr ? placed->GetComponent<StreetCarScript>() : nullptr)
      drive->Range = range - driven;
  }
  return next - since;
}

}  // namespace

BuiltStreet BuildStreet(const StreetLayout& s) {
  BuiltStreet built;
  built.root = GameObject::Create("Street");
  GameObject* root = built.root;

  // The yard: the band between the roads where the things to pick up lie.
  float yardTop = s.halfSize.y, yardBottom = -s.halfSize.y;
  for (const LaneData& lane : s.lanes) {
    const float inner = lane.y > 0 ? lane.y - s.laneWidth / 2 : lane.y + s.laneWidth / 2;
    if (lane.y > 0)
      yardTop = std::min(yardTop, inner - kKerb);
    else
      yardBottom = std::max(yardBottom, inner + kKerb);
  }
  AddScaledSprite(root, "Yard", {0, (yardTop + yardBottom) / 2}, 0,
                  {2 * s.halfSize.x, yardTop - yardBottom}, s.yard, Sprite::Rect(), order::kGround);

  for (size_t i = 0; i < s.lanes.size(); ++i)
    BuildLane(root, s, s.lanes[i], i);

  // Hedges mark the play area's sides off the roads; the walls stop walkers everywhere.
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * (s.halfSize.x + 0.12f);
    for (float y = -s.halfSize.y + 0.2f; y <= s.halfSize.y - 0.1f; y += 0.36f) {
      if (!OnRoad(s, y) && !OnRoad(s, y + 0.2f) && !OnRoad(s, y - 0.2f))
        AddScaledSprite(root, "Hedge", {x, y}, 0, {0.34f, 0.4f}, kHedge, Sprite::Circle(),
                        order::kHome);
    }
  }
  for (float x = -s.halfSize.x; x <= s.halfSize.x + 0.01f; x += 0.4f) {
    for (const float side : {-1.0f, 1.0f})
      AddScaledSprite(root, "Hedge", {x, side * (s.halfSize.y + 0.12f)}, 0, {0.44f, 0.34f}, kHedge,
                      Sprite::Circle(), order::kHome);
  }
  const Vec2 h = s.halfSize;
  AddWall(root, "WallBottom", {0, -h.y - kWall / 2}, {2 * h.x + 2 * kWall, kWall});
  AddWall(root, "WallTop", {0, h.y + kWall / 2}, {2 * h.x + 2 * kWall, kWall});
  AddWall(root, "WallLeft", {-h.x - kWall / 2, 0}, {kWall, 2 * h.y});
  AddWall(root, "WallRight", {h.x + kWall / 2, 0}, {kWall, 2 * h.y});

  const int flip = s.drawDirections && Random::value() < 0.5f ? -1 : 1;
  for (size_t i = 0; i < s.lanes.size(); ++i) {
    LaneData lane = s.lanes[i];
    lane.direction *= flip;
    GameObject* source = GameObject::Create("CarSpawner" + std::to_string(i), root);
    source->transform().SetLocalPosition({-float(lane.direction) * s.roadReach, lane.y, 0});
    // The spawner's up runs along the lane.
    source->transform().SetLocalEulerAngles({0, 0, lane.direction > 0 ? -90.0f : 90.0f});
    auto* spawner = source->AddComponent<CarSpawner>();
    spawner->Car = CarPrefabs(lane.speed, 2 * s.roadReach);
    spawner->MinValue = lane.minWait;
    spawner->MaxValue = lane.maxWait;
    spawner->waveWait = lane.waveWait;
    spawner->startWait = FillLane(*spawner, lane.speed, 2 * s.roadReach);
    built.spawners.push_back(spawner);
  }
  return built;
}

}  // namespace sg::street_scene
