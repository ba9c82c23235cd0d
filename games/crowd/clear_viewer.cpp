#include "games/crowd/clear_viewer.h"

#include "games/crowd/crowd_keys.h"
#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/raycast.h"

namespace sg {

namespace {
// Our buildings are coloured by "_Color" itself (there is no texture under it), so only the
// alpha changes: a see-through building keeps its colour.
void SetAlpha(const MaterialPtr& material, float alpha) {
  if (material)
    material->SetColor(material->color().WithAlpha(alpha));
}
}  // namespace

void ClearViewer::FixedUpdate() {
  RaycastHit hit;
  const uint32_t mask = ~(1u << crowd_keys::kPeopleLayer);
  MaterialPtr hitMaterial;
  if (Physics::Raycast(transform().position(), transform().forward(), hit, Physics::kInfinity,
                       mask) &&
      hit.collider != nullptr && crowd_keys::IsBuildingTag(hit.collider->gameObject().tag())) {
    if (auto* renderer = hit.collider->gameObject().GetComponent<MeshRenderer>())
      hitMaterial = renderer->sharedMaterial;
  }
  if (!hitMaterial) {
    SetAlpha(CurrentMat, 1);
    CurrentMat = nullptr;
    return;
  }
  SetAlpha(hitMaterial, kSeeThrough);
  if (CurrentMat && CurrentMat != hitMaterial)
    SetAlpha(CurrentMat, 1);
  OldMat = CurrentMat;
  CurrentMat = hitMaterial;
}

}  // namespace sg
