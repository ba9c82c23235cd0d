/*
 * Derives tile positions, spawn names and paint colours from the floor's dimensions and the
 * party's slot colours.
 */
#include "party/minigames/color_dash/floor/color_floor.h"

#include "party/framework/party_slots.h"

namespace sg {

Vec2 ColorFloor::TileCentre(int column, int row) const {
  // Half a tile is added to reach the centre: on the default floor, tile (0, 0) lies at (-5.5,
  // -4).
  return {-halfWidth() + (float(column) + 0.5f) * tile, -halfHeight() + (float(row) + 0.5f) * tile};
}

std::string ColorFloor::SpawnName(int index) {
  return "Spawn" + std::to_string(index + 1);
}

const ColorFloor& ColorDashFloor() {
  static const ColorFloor floor;
  return floor;
}

Color FreshPaint(int slot) {
  constexpr float kTint = 0.55f;  // share of white mixed in
  return Color::Lerp(PartySlots::Colour(slot), Color::White(), kTint);
}

Color BankedPaint(int slot) {
  return PartySlots::Colour(slot);
}

}  // namespace sg
