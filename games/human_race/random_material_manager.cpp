/*
 * Draws three indices once, then walks the marked course pieces and gives each the material for
 * its mesh type. Pieces of one type therefore match across the whole course.
 */
#include "games/human_race/random_material_manager.h"

#include "games/human_race/random_material.h"
#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/random/random.h"

namespace sg {

namespace {
// Gives null for an index past the end, such as 0 with an empty list; the caller then leaves the
// piece's materials alone.
MaterialPtr Pick(const std::vector<MaterialPtr>& list, int index) {
  return index < int(list.size()) ? list[size_t(index)] : nullptr;
}
}  // namespace

void RandomMaterialManager::Start() {
  const int a = Random::Range(0, int(platformMaterials.size()));
  // Drawn from the same list as the platforms, so lines and platforms can end up with the same
  // material.
  const int b = Random::Range(0, int(platformMaterials.size()));
  const int c = Random::Range(0, int(backgroundMaterials.size()));
  for (RandomMaterial* piece : GameObject::FindObjectsOfType<RandomMaterial>()) {
    MaterialPtr material;
    switch (piece->meshType) {
      case Meshes::platforms:
        material = Pick(platformMaterials, a);
        break;
      case Meshes::lines:
        material = Pick(platformMaterials, b);
        break;
      case Meshes::background:
        material = Pick(backgroundMaterials, c);
        break;
    }
    if (!material)
      continue;
    // Covers renderers on child objects too, so one marker on a parent is enough.
    for (MeshRenderer* renderer : piece->gameObject().GetComponentsInChildren<MeshRenderer>())
      renderer->SetSharedMaterial(material);
  }
}

}  // namespace sg
