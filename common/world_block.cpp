/*
 * Creates one scenery object with a mesh renderer and, on request, a collider.
 */
#include "common/world_block.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/physics3d/box_collider.h"

namespace sg {

GameObject* AddWorldBlock(GameObject* parent, std::string name, Vec3 at, Vec3 size,
                          const MaterialPtr& material, bool solid, PrimitiveMesh mesh) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetPosition(at);
  // The position is in world space but the scale is local, so `size` is in world units only under
  // an unscaled parent.
  go->transform().SetLocalScale(size);
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetSharedMaterial(material);
  if (solid)
    go->AddComponent<BoxCollider>();
  return go;
}

}  // namespace sg
