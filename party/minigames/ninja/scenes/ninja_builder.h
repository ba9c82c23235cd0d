#pragma once

namespace sg {
class GameObject;
class Joystick;
class NinjaGameController;
class NinjaScript;
}  // namespace sg

namespace sg::ninja_scene {

// Builds the ninja of `slot` under `parent`, at its start, facing the middle of the room: the
// shared figure (the ninja silhouette in the slot's colour) with its ragdoll, a sword in each
// hand, a PartScript and a white flash on every part, the sensor and the box-opening head.
// `stick` is the human's corner (null for a bot of its own).
NinjaScript* BuildNinja(GameObject& parent, int slot, NinjaGameController& controller,
                        Joystick* stick);

}  // namespace sg::ninja_scene
