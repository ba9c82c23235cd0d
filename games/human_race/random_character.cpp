/*
 * Draws a name and a skin independently at wake-up, so an empty name list still leaves the skin to
 * be drawn.
 */
#include "games/human_race/random_character.h"

#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/random/random.h"

namespace sg {

void RandomCharacter::Awake() {
  if (!characterData)
    return;
  const auto& names = characterData->names;
  if (!names.empty())
    gameObject().SetName(names[size_t(Random::Range(0, int(names.size())))]);
  const auto& skins = characterData->skins;
  if (skins.empty())
    return;
  // Drawn once before the loop, so that all parts of the figure match. The index relies on Range
  // excluding its upper bound.
  const MaterialPtr& skin = skins[size_t(Random::Range(0, int(skins.size())))];
  for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>())
    renderer->SetSharedMaterial(skin);
}

}  // namespace sg
