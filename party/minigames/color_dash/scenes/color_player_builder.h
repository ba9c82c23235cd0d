#pragma once

namespace sg {

class ColorGameController;
class ColorPlayer;
class GameObject;
class Joystick;
struct ColorFloor;

namespace color_scene {

// What the players of a scene share: the floor, the controller they report to (none in the
// ghost game) and the HUD canvas their "+N" pop-ups appear on.
struct PlayerWiring {
  const ColorFloor* floor = nullptr;
  ColorGameController* controller = nullptr;
  GameObject* canvas = nullptr;
};

// A player of colour `slot` under `parent` at its start, inactive (the match enables it): a
// round body in the colour with a dark rim (it stands out on its own paint), a nose that shows
// its facing and, on a human, a white star. Its sensor sees the boxes only.
ColorPlayer* BuildColorPlayer(GameObject& parent, int slot, const PlayerWiring& wiring,
                              Joystick* stick, bool human);

}  // namespace color_scene
}  // namespace sg
