/*
 * Lifts the holder each frame to the top of the arrow box, stretched by growth.
 */
#include "games/fans/fs_name_postion.h"

#include "platform/core/game_object.h"
#include "platform/physics3d/box_collider.h"

namespace sg {

void FSNamePostion::LateUpdate() {
  if (!arrow)
    return;
  const Transform& box = arrow->transform();
  float top = box.position().y + (arrow->center().y + arrow->size().y / 2) * box.lossyScale().y;
  if (grownPart) {
    const float base = box.position().y;
    // Only the height above the base is scaled: base 1, top 3 and scale 1.5 give 4.
    top = base + (top - base) * grownPart->transform().localScale().y;
  }
  Vec3 at = transform().position();
  at.y = top;
  transform().SetPosition(at);
}

}  // namespace sg
