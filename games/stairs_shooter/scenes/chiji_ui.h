#pragma once

namespace sg {
class GameObject;
class Service;
}  // namespace sg

namespace sg::stairs_scene {

// The screens of "chiji" on one canvas: main menu, in game, game over, shop, pause, tutorial,
// the boss sign, and the effects drawn over the play area (flash, fade, headshot banner).
// Registers every screen with the scene's screen manager on `managers`.
void BuildChijiUi(GameObject& managers, Service* service);

}  // namespace sg::stairs_scene
