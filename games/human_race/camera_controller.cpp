/*
 * Blends both camera offsets towards the winning view once playerWon is set; an offset 9 units
 * away moves 0.18 in the first frame, then ever less.
 */
#include "games/human_race/camera_controller.h"

#include "common/follow_camera.h"

namespace sg {

void CameraController::Update() {
  if (!playerWon || !virtualCamera)
    return;
  virtualCamera->followOffset =
      Vec3::Lerp(virtualCamera->followOffset, playerWonCamera, kCloseInPerFrame);
  virtualCamera->lookOffset =
      Vec3::Lerp(virtualCamera->lookOffset, playerWonLook, kCloseInPerFrame);
}

}  // namespace sg
