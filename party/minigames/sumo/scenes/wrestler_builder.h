#pragma once

namespace sg {

class GameObject;
class SumoGameController;
class SumoPlayer;
struct PlayerCorner;
struct SumoArena;
struct WrestlerTuning;

namespace sumo_scene {

// The wrestler of `slot` under `parent`, on its start spot facing the middle: body, collider,
// sounds, the two animation states and the splash it leaves. Built inactive.
SumoPlayer* BuildWrestler(GameObject& parent, int slot, const SumoArena& arena,
                          const WrestlerTuning& tuning, SumoGameController& controller);
// Turns a player's corner into its one button: the ring in the colour is the on-screen button,
// the label shows the keyboard set's action keys.
void MakeCornerButton(const PlayerCorner& corner, int slot, SumoPlayer& wrestler);

}  // namespace sumo_scene
}  // namespace sg
