/*
 * Reads and writes opacity on the first of graphic, sprite renderer and mesh renderer that the
 * object has. Both functions must test in the same order, or a fade would start from one
 * component's value and change another's.
 */
#include "platform/tween/object_alpha.h"

#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/graphic.h"

namespace sg {

float ObjectAlpha(GameObject& object) {
  if (auto* g = object.GetComponent<Graphic>())
    return g->color.a;
  if (auto* s = object.GetComponent<SpriteRenderer>())
    return s->color.a;
  // A mesh renderer without a material counts as opaque.
  if (auto* m = object.GetComponent<MeshRenderer>())
    return m->sharedMaterial ? m->sharedMaterial->color().a : 1.0f;
  return 1;
}

void SetObjectAlpha(GameObject& object, float alpha) {
  if (auto* g = object.GetComponent<Graphic>()) {
    g->color.a = alpha;
  } else if (auto* s = object.GetComponent<SpriteRenderer>()) {
    s->color.a = alpha;
  } else if (auto* m = object.GetComponent<MeshRenderer>()) {
    Material& own = m->material();
    own.SetColor(own.color().WithAlpha(alpha));
  }
}

}  // namespace sg
