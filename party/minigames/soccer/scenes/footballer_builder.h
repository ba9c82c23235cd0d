#pragma once

namespace sg {

class BallScript;
class GameObject;
class SoccerGameController;
class SoccerPlayer;
struct PitchData;

namespace soccer_scene {

// A footballer of colour `slot` under `parent` at its kick-off point, inactive (the match
// enables it). Its sensor sees the ball's layer only; `human` marks it with a white ring.
SoccerPlayer* BuildFootballer(GameObject& parent, int slot, const PitchData& pitch, bool human);
// The ball, tagged "Ball", on its own layer, with its goal rules reporting to `controller`.
BallScript* BuildBall(const PitchData& pitch, SoccerGameController& controller);

}  // namespace soccer_scene
}  // namespace sg
