/*
 * Builds the static floor under one root, centred on the origin: backdrop, tiles, border, spawn
 * points and start rings. Measurements come from ColorFloor, while tags and layers decide how
 * players, rockets and rays treat each piece. The caller gets the root and the spawn points, in
 * the floor's own order.
 */
#include "party/minigames/color_dash/scenes/floor_builder.h"

#include <string>

#include "party/framework/party_slots.h"
#include "party/minigames/color_dash/color_tags.h"
#include "party/minigames/color_dash/floor/color_floor.h"
#include "party/minigames/color_dash/scenes/color_sprites.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/box_collider2d.h"

namespace sg::color_scene {

namespace {

// Taken off the drawing only: a tile of 1 is drawn 0.94 wide, but its trigger keeps the full size
// and neighbours meet without a gap.
constexpr float kTileInset = 0.06f;  // the gap that draws the grid

// The tag is what ends a rocket's flight, and the solid collider is what holds the players in. No
// layer is set, so the rocket layer's ignore rules do not cover walls.
void AddWall(GameObject* root, const std::string& name, Vec2 centre, Vec2 size) {
  GameObject* wall = GameObject::Create(name, root);
  wall->SetTag(std::string(color_tags::kWall));
  wall->transform().SetLocalPosition({centre, 0});
  wall->AddComponent<BoxCollider2D>()->SetSize(size);
  AddSprite(wall, "Paint", {0, 0}, 0, size, kWall, Sprite::Rounded(0.3f), order::kWall);
}

}  // namespace

BuiltFloor BuildFloor(const ColorFloor& floor) {
  BuiltFloor built;
  built.root = GameObject::Create("Floor");
  const float w = floor.halfWidth(), h = floor.halfHeight(), t = floor.wall;
  // Reaches under the border and is drawn in the wall colour, which shows through the gaps between
  // tiles as grid lines.
  AddSprite(built.root, "Backdrop", {0, 0}, 0, {2 * (w + t), 2 * (h + t)}, kWall, Sprite::Rect(),
            order::kBackdrop);
  const int tileLayer = color_tags::TileLayer();
  for (int row = 0; row < floor.rows; ++row) {
    for (int column = 0; column < floor.columns; ++column) {
      GameObject* tile = GameObject::Create("Tile", built.root);
      tile->SetTag(std::string(color_tags::kColorBlock));
      // On this layer the tiles are passed over by rockets and left out of the bots' wander rays.
      tile->SetLayer(tileLayer);
      tile->transform().SetLocalPosition({floor.TileCentre(column, row), 0});
      auto* box = tile->AddComponent<BoxCollider2D>();
      box->SetSize({floor.tile, floor.tile});
      box->SetIsTrigger(true);
      auto* paint = tile->AddComponent<SpriteRenderer>();
      paint->sprite = Sprite::Rounded(0.12f);
      // Neighbours differ by one in row or column, so the parity flips: (0, 0) is light, (0, 1)
      // dark and (1, 1) light again.
      paint->color = (row + column) % 2 == 0 ? kTileLight : kTileDark;
      paint->size = {floor.tile - kTileInset, floor.tile - kTileInset};
      paint->sortingOrder = order::kTile;
    }
  }
  // Shifted out by half the thickness so that the inner face lies on the floor's edge: with h = 4
  // and t = 0.5 the centre is -4.25 and the wall spans -4.5 to -4.
  AddWall(built.root, "WallBottom", {0, -h - t / 2}, {2 * (w + t), t});
  AddWall(built.root, "WallTop", {0, h + t / 2}, {2 * (w + t), t});
  // The side walls are only as high as the floor, since the top and bottom ones already fill the
  // corners.
  AddWall(built.root, "WallLeft", {-w - t / 2, 0}, {t, 2 * h});
  AddWall(built.root, "WallRight", {w + t / 2, 0}, {t, 2 * h});

  for (size_t k = 0; k < floor.spawnPoints.size(); ++k) {
    const std::string name = ColorFloor::SpawnName(int(k));
    GameObject* point = GameObject::Create(name, built.root);
    point->transform().SetLocalPosition({floor.spawnPoints[k], 0});
    built.spawnPoints.push_back(point);
    // The mark is as large as a box and hangs on the floor's root, so the spawn point itself stays
    // an empty marker.
    AddSprite(built.root, name + "Mark", floor.spawnPoints[k], 0, {floor.boxSize, floor.boxSize},
              kInk.WithAlpha(0.10f), Sprite::Rounded(0.25f), order::kMark);
  }
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    AddSprite(built.root, "StartRing" + std::to_string(slot), floor.starts[size_t(slot)], 0,
              {0.9f, 0.9f}, PartySlots::Colour(slot).WithAlpha(0.6f), Sprite::Ring(0.14f),
              order::kMark);
  }
  return built;
}

}  // namespace sg::color_scene
