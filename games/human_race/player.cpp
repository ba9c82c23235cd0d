/*
 * Gives the player's runner its stored name and one colour on all its figure materials when the
 * level starts.
 */
#include "games/human_race/player.h"

#include "games/human_race/changer_color.h"
#include "games/human_race/human_keys.h"
#include "games/human_race/runner_colors.h"
#include "platform/core/game_object.h"

namespace sg {

int Player::ChosenColorIndex() {
  const int index = human_keys::ColorIndex();
  const bool valid = index >= 0 && index < kRunnerColorCount;
  // The range test comes first, so IsColorUnlocked is not asked about an index outside the table;
  // a stored 12 gives 0.
  return valid && human_keys::IsColorUnlocked(index) ? index : 0;
}

void Player::Start() {
  gameObject().SetName(human_keys::PlayerName());
  materials = CollectFigureMaterials(body.get(), clothing.get(), hair.get());
  const Color color = kRunnerColors[size_t(ChosenColorIndex())];
  for (const MaterialPtr& material : materials) {
    if (material)
      material->SetColor(color);
  }
}

}  // namespace sg
