/*
 * Asks the controller to count a delivery first; only an accepted one plays the sound and adds a
 * chicken to the pen.
 */
#include "party/minigames/chicken_crossing/chikken_creator.h"

#include "party/minigames/chicken_crossing/chicken_game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace sg {

void ChikkenCreator::CreateChikken() {
  if (!controller || !controller->Deliver(Count))
    return;
  if (Source && ChikkenSound)
    Source->PlayOneShot(ChikkenSound);
  if (!ChikkenTransform)
    return;
  // The flock fills the pen row by row, centred on the pen's spot.
  const int column = flock_ % flockColumns;
  const int row = flock_ / flockColumns;
  // With 6 columns 0.36 apart, x runs from -0.9 to 0.9 around the spot. Rows repeat after four, so
  // the 25th chicken lands on the first.
  const Vec3 at = ChikkenTransform->transform().position() +
                  Vec3{(float(column) - float(flockColumns - 1) / 2) * flockSpacing,
                       (float(row % 4) - 1.5f) * flockSpacing * 0.8f, 0};
  penChikken.Instantiate(at, Quat::Identity());
  ++flock_;
}

}  // namespace sg
