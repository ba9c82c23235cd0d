#pragma once

namespace sg {

// "InGame": the pitch, the match manager with its templates and start points, the cameras and
// the screens. The runners and the ball are placed when the match starts.
void BuildInGameScene();

}  // namespace sg
