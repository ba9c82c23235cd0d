/*
 * Records the world rotation once, then a routine writes it back at each frame's end, after that
 * frame's updates.
 */
#include "shell/display/freeze_rotation_child.h"

#include "platform/core/transform.h"

namespace sg {

void freezeRotationChild::Start() {
  rotation = transform().rotation();
  StartCoroutine(Hold());
}

Routine freezeRotationChild::Hold() {
  for (;;) {
    co_await WaitForEndOfFrame{};
    transform().SetRotation(rotation);
  }
}

}  // namespace sg
