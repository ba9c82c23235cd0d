/*
 * Builds the static arena: checkered floor tiles, coloured start pads and four solid walls.
 * Positions come from the same tile functions the bombs and bots use, so what is drawn matches
 * what is played.
 */
#include "party/minigames/bomber/scenes/arena_builder.h"

#include <string>

#include "party/framework/party_slots.h"
#include "party/minigames/bomber/arena/bomber_arena.h"
#include "party/minigames/bomber/scenes/bomber_sprites.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"

namespace sg::bomber_scene {

namespace {

// The collider and the paint take the same size, so a bomber stops where the wall is seen to
// begin.
void AddWall(GameObject* arena, const std::string& name, Vec2 centre, Vec2 size) {
  GameObject* wall = GameObject::Create(name, arena);
  wall->transform().SetLocalPosition({centre, 0});
  wall->AddComponent<BoxCollider2D>()->SetSize(size);
  AddScaledSprite(wall, "Paint", {0, 0}, 0, size, kWall, Sprite::Rounded(0.2f), order::kWall);
}

}  // namespace

GameObject* BuildArena() {
  using namespace bomber_arena;
  GameObject* arena = GameObject::Create("Arena");
  for (int r = 0; r < kCells; ++r) {
    for (int c = 0; c < kCells; ++c) {
      const Color tone = (c + r) % 2 == 0 ? kFloorLight : kFloorDark;
      AddScaledSprite(arena, "Tile", CellCentre(c, r), 0, {kTile, kTile}, tone, Sprite::Rect(),
                      order::kFloor);
    }
  }
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    AddScaledSprite(arena, "StartPad", StartPosition(slot), 0, {0.8f, 0.8f},
                    PartySlots::Colour(slot).WithAlpha(0.35f), Sprite::Ring(0.12f),
                    order::kFloor + 1);
  }
  // With 7 tiles of 1.6, half is 5.6, span 12.0 and off 5.8. The inner faces therefore lie exactly
  // on the floor's edge at 5.6, and the walls overlap at the corners, leaving no gap there.
  const float half = kCells * kTile / 2;
  const float span = kCells * kTile + 2 * kWallThickness;
  const float off = half + kWallThickness / 2;
  AddWall(arena, "WallBottom", {0, -off}, {span, kWallThickness});
  AddWall(arena, "WallTop", {0, off}, {span, kWallThickness});
  AddWall(arena, "WallLeft", {-off, 0}, {kWallThickness, span});
  AddWall(arena, "WallRight", {off, 0}, {kWallThickness, span});
  return arena;
}

}  // namespace sg::bomber_scene
