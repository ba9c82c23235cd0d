#pragma once

namespace sg {

// "MainMenu": the chosen character on a stage, the name, the level, the arrows that change the
// character, its lock and the video that lifts it, and the start of a random arena.
void BuildArenaMenuScene();

}  // namespace sg
