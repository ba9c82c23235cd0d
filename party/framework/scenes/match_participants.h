#pragma once

#include <array>
#include <functional>

#include "party/framework/scenes/player_corner.h"

namespace sg {

class GameObject;
struct MatchScene;

// What a mini-game builds for each colour slot; the participant builder names, tags, parents
// and wires the objects into the match.
struct ParticipantMakers {
  // The human participant of `slot` under `parent`, with `corner` (its stick) to read. Required.
  std::function<GameObject*(GameObject& parent, int slot, const PlayerCorner& corner)> human;
  // The bot of slot 1, 2 or 3 under `parent`; null: the human object plays its bot
  // (`PartyParticipant::IsAIPlayer`).
  std::function<GameObject*(GameObject& parent, int slot)> bot;
};

struct Participants {
  GameObject* root = nullptr;  // "Players", the parent of them all
  std::array<GameObject*, 4> humans{};
  std::array<GameObject*, 4> bots{};  // slot 0 never has one
  std::array<PlayerCorner, 4> corners;
};

// Builds the four colour slots of a match: for every slot its corner on the HUD canvas (the
// slot's `PlayerJoystick`) and its human, then the bots of slots 1 to 3, so that the match lists
// humans before bots. Each object is named after its slot ("PlayerRed" ... "PlayerYellow"),
// tagged "Player" and left inactive: the match enables the ones the set-up asks for.
Participants BuildParticipants(MatchScene& scene, const ParticipantMakers& makers);

}  // namespace sg
