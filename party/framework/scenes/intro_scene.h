#pragma once

namespace sg {

// Builds "Intro", the party collection's title scene (landscape, 1920x1080 reference).
void BuildIntroScene();

}  // namespace sg
