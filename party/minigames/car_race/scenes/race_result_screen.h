#pragma once

namespace sg {

class GameObject;
class PartyMatch;
class RaceResultBoard;

namespace race_scene {

// The race's part of the result screen `panel` (the match's "GameOverPanel"): a card listing
// every car's place under the winner's banner, with the restart and menu buttons on the card
// rather than over the track.
RaceResultBoard* BuildResultBoard(GameObject* panel, PartyMatch& match);

}  // namespace race_scene
}  // namespace sg
