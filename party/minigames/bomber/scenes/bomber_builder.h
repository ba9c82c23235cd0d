#pragma once

namespace sg {

class BombGameController;
class BombPlayer;
class GameObject;
class Joystick;

namespace bomber_scene {

// A bomber of `slot` on its start tile under `parent`: a round body in the colour with a white rim
// (the same for humans and bots; humans carry a star), a dark nose that shows its facing, a
// dynamic body that the walls and the other bombers push against. `stick`: the human's corner
// stick, null for a bot.
BombPlayer* BuildBomber(GameObject& parent, int slot, BombGameController& controller,
                        Joystick* stick, bool human);

}  // namespace bomber_scene
}  // namespace sg
