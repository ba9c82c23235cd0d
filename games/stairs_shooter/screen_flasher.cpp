/*
 * Fades an overlay image out on one timer: Flash sets age_ to zero and shakes the camera, Update
 * counts it up, and a negative age_ means idle.
 */
#include "games/stairs_shooter/screen_flasher.h"

#include "games/stairs_shooter/camera_follow.h"
#include "platform/math/vec.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace sg::stairs {

Ref<ScreenFlasher> ScreenFlasher::instance;

void ScreenFlasher::Flash() {
  age_ = 0;
  if (CameraFollow::instance)
    CameraFollow::instance->VibrateCamera();
}

void ScreenFlasher::Update() {
  if (!flashImage)
    return;
  // Stays 0 when idle, keeping the image transparent.
  float alpha = 0;
  if (age_ >= 0) {
    age_ += Time::deltaTime();
    alpha = peakAlpha * Clamp01(1 - age_ / flashSeconds);
    if (age_ >= flashSeconds)
      age_ = -1;
  }
  flashImage->color = flashImage->color.WithAlpha(alpha);
}

}  // namespace sg::stairs
