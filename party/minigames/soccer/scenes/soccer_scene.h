#pragma once

namespace sg {

// The scene "Soccer": the pitch, the ball, the footballers and the HUD on the shared match
// scene, with the team match rules (three goals or two minutes, one human against one bot).
void BuildSoccerScene();

}  // namespace sg
