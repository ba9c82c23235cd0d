/*
 * Copies the label's text into the name holder each frame, and switches its object off once the
 * holder is gone or inactive.
 */
#include "games/fans/fs_track_label.h"

#include "games/fans/fs_name_postion.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {

void FSTrackLabel::LateUpdate() {
  FSNamePostion* name = holder.get();
  if (name == nullptr || name->isDestroyPending() || !name->gameObject().activeInHierarchy()) {
    gameObject().SetActive(false);
    return;
  }
  if (label)
    name->name = label->text;
}

}  // namespace sg
