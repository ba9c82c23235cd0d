#include "party/minigames/sea_battle/scenes/sea_builder.h"

#include <string>

#include "party/minigames/sea_battle/scenes/sea_prefabs.h"
#include "party/minigames/sea_battle/scenes/sea_sprites.h"
#include "party/minigames/sea_battle/sea_layout.h"
#include "party/minigames/sea_battle/sea_tags.h"
#include "party/minigames/sea_battle/ship_spawner.h"
#include "party/minigames/sea_battle/water_mover.h"
#include "party/minigames/sea_battle/water_spawner.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/box_collider2d.h"

namespace sg::sea_scene {

namespace {

constexpr Color kWater = Color::Rgb8(52, 136, 206);
constexpr Color kWetSand = Color::Rgb8(214, 184, 120);
constexpr Color kFoam = Color::Rgb8(235, 248, 255);
constexpr Color kCrest = Color::Rgb8(120, 190, 235);
constexpr int kIgnoreRaycast = 2;

// The sea is a basin between the sand: open water between the shores, and a channel at each
// end where the ships come and go. The sand round it keeps the screen's corners (the sticks)
// off the water.
void BuildBasin(GameObject* sea, const SeaLayout& layout) {
  const float w = 2 * layout.seaHalfWidth, h = 2 * layout.shoreY;
  AddSprite(sea, "Water", {0, 0}, 0, {w, h}, kWater, Sprite::Rect(), order::kWater);
  for (float side : {-1.0f, 1.0f}) {
    AddSprite(sea, "Channel", {side * (layout.seaHalfWidth + 6), 0}, 0,
              {12, 2 * layout.channelHalfWidth}, kWater, Sprite::Rect(), order::kWater);
    // Wet sand and foam along both shores.
    AddSprite(sea, "WetSand", {0, side * (layout.shoreY + 0.15f)}, 0, {w + 0.6f, 0.3f}, kWetSand,
              Sprite::Rect(), order::kShore);
    AddSprite(sea, "Foam", {0, side * (layout.shoreY - 0.06f)}, 0, {w, 0.16f}, kFoam,
              Sprite::Rounded(0.5f), order::kShore + 1);
    // The ends of the basin, beside the channel.
    const float endLength = layout.shoreY - layout.channelHalfWidth;
    for (float half : {-1.0f, 1.0f}) {
      const float y = half * (layout.channelHalfWidth + endLength / 2);
      AddSprite(sea, "EndSand", {side * (layout.seaHalfWidth + 0.15f), y}, 0,
                {0.3f, endLength + 0.3f}, kWetSand, Sprite::Rect(), order::kShore);
      AddSprite(sea, "EndFoam", {side * (layout.seaHalfWidth - 0.06f), y}, 0, {0.16f, endLength},
                kFoam, Sprite::Rounded(0.5f), order::kShore + 1);
    }
  }
}

// Wave crests drifting with the ships, in three rows between the shores.
void BuildWaves(GameObject* sea, const SeaLayout& layout) {
  const Prefab crest("WaveCrest", [](GameObject& root) {
    AddSprite(&root, "Crest", {0, 0}, 0, {0.12f, 0.9f}, kCrest, Sprite::Rounded(0.5f),
              order::kWave);
    auto* mover = root.AddComponent<WaterMover>();
    mover->Speed = 0.9f;
    mover->LifeTime = 22;  // gone before it reaches the far end of the basin
  });
  const float rows[] = {-2.6f, 0.4f, 2.9f};
  for (size_t i = 0; i < 3; ++i) {
    GameObject* spawner = GameObject::Create("WaterSpawner" + std::to_string(i + 1), sea);
    spawner->transform().SetPosition({-layout.seaHalfWidth + 0.6f, rows[i], 0});
    spawner->transform().SetEulerAngles({0, 0, -90});  // its local y runs along +x
    auto* waves = spawner->AddComponent<WaterSpawner>();
    waves->hazard = crest;
    waves->hazardCount = 3;
    waves->spawnWait = 0.9f;
    waves->startWait = float(i) * 1.3f;
    waves->waveWait = 2.5f;
  }
  // The sea is already rippled when the match starts.
  for (int i = 0; i < 9; ++i) {
    const float x = -layout.seaHalfWidth + 1.2f + float(i) * 2.5f;
    GameObject* c = crest.Instantiate({x, rows[size_t(i % 3)] + (i % 2 ? 0.4f : -0.3f), 0},
                                      Quat::Euler(0, 0, -90), sea);
    c->GetComponent<WaterMover>()->LifeTime = 22 - float(i) * 2.5f;
  }
}

}  // namespace

ShipSpawner* BuildSea(const SeaLayout& layout) {
  GameObject* sea = GameObject::Create("Sea");
  BuildBasin(sea, layout);
  BuildWaves(sea, layout);

  for (int end = 0; end < 2; ++end) {
    const float side = end == 0 ? 1.0f : -1.0f;  // the far end of the eastbound route is east
    GameObject* finish = GameObject::Create(end == 0 ? "RouteEndEast" : "RouteEndWest");
    finish->SetTag(std::string(sea_tags::kFinish));
    finish->SetLayer(kIgnoreRaycast);
    finish->transform().SetPosition({side * layout.finishX, 0, 0});
    auto* area = finish->AddComponent<BoxCollider2D>();
    area->SetSize({0.6f, 2 * layout.shoreY});
    area->SetIsTrigger(true);
  }
  ShipSpawner* first = nullptr;
  for (size_t end = 0; end < 2; ++end) {
    GameObject* path = GameObject::Create(end == 0 ? "PathEast" : "PathWest");
    for (size_t i = 0; i < layout.routes[end].size(); ++i) {
      GameObject* node = GameObject::Create("Node" + std::to_string(i + 1), path);
      node->transform().SetPosition({layout.routes[end][i], 0});
    }
    GameObject* launcher = GameObject::Create(end == 0 ? "ShipSpawnerWest" : "ShipSpawnerEast");
    launcher->transform().SetPosition({layout.launchers[end], 0});
    launcher->transform().SetEulerAngles({0, 0, end == 0 ? 0.0f : 180.0f});
    auto* spawner = launcher->AddComponent<ShipSpawner>();
    spawner->Path = path;
    spawner->ShipRed = ShipTemplate(0, layout);
    spawner->ShipBlue = ShipTemplate(1, layout);
    spawner->ShipGreen = ShipTemplate(2, layout);
    spawner->ShipYellow = ShipTemplate(3, layout);
    // Each launcher sends a ship every 4 to 5 s; the second starts halfway through.
    spawner->MinValue = layout.shipLaunchMin;
    spawner->MaxValue = layout.shipLaunchMax;
    spawner->startWait = end == 0 ? 0 : layout.shipLaunchMin;
    if (first == nullptr)
      first = spawner;
  }
  return first;
}

}  // namespace sg::sea_scene
