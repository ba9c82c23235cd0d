/*
 * Finds the SkinnedMeshes component on or under a person and sets or reads the material of its
 * renderers.
 */
#include "games/crowd/skinned_meshes.h"

#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"

namespace sg {

void SkinnedMeshes::Wear(GameObject& person, const MaterialPtr& material) {
  auto* meshes = person.GetComponentInChildren<SkinnedMeshes>(true);
  // A null material leaves the person dressed as before.
  if (meshes == nullptr || !material)
    return;
  for (const Ref<MeshRenderer>& renderer : meshes->renderers) {
    if (renderer)
      renderer->SetSharedMaterial(material);
  }
}

MaterialPtr SkinnedMeshes::Worn(const GameObject& person) {
  auto* meshes = person.GetComponentInChildren<SkinnedMeshes>(true);
  if (meshes == nullptr)
    return nullptr;
  // The first live renderer answers for the whole person, since Wear gives them all one material.
  for (const Ref<MeshRenderer>& renderer : meshes->renderers) {
    if (renderer)
      return renderer->sharedMaterial;
  }
  return nullptr;
}

}  // namespace sg
