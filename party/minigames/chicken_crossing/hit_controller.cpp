/*
 * Swaps the participant for a lying figure and back again. KnockDown sets down_, makes the swap
 * and starts a named timer; StandUp clears the flag and undoes it. While down_ is set, further
 * hits neither restart the timer nor replay a sound.
 */
#include "party/minigames/chicken_crossing/hit_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace sg {

HitController::HitController() {
  Expose("StandUp", [this] { StandUp(); });
}

void HitController::KnockDown(bool lostItem, float facingDegrees) {
  if (down_ || !Player)
    return;
  down_ = true;
  if (knockedFigure) {
    // The figure is placed before it is shown, so it never appears at its previous spot.
    knockedFigure->transform().SetPositionAndRotation(Player->transform().position(),
                                                      Quat::Euler({0, 0, facingDegrees}));
    knockedFigure->SetActive(true);
  }
  Player->SetActive(false);
  const ClipPtr& sound = lostItem ? CarHitSound : HitSound;
  if (Source && sound)
    Source->PlayOneShot(sound);
  Invoke("StandUp", kDownSeconds);
}

void HitController::StandUp() {
  if (!down_)
    return;
  down_ = false;
  if (knockedFigure)
    knockedFigure->SetActive(false);
  if (Player)
    Player->SetActive(true);
}

}  // namespace sg
