/*
 * Binds a HUD marker to a shared group record and paints name, count and colour from it. The count
 * is copied as text, so UpdateText has to run again after GroupCount changes.
 */
#include "games/crowd/indicator.h"

#include <string>

#include "common/off_screen_marker.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sg {

void Indicator::Start() {
  // Parked out of sight until a group is bound.
  if (body && !data)
    body->SetActive(false);
}

void Indicator::setUpIndicator(const GroupRef& group) {
  if (!group)
    return;
  // Stored first because UpdateText, called last, returns early without it.
  data = group;
  if (marker) {
    marker->target = group->groupLeader;
    marker->SetEnabled(true);
  }
  if (body)
    body->SetActive(true);
  // The material's colour wins; groupColor serves a group without a material.
  const Color colour = group->leaderMaterial ? group->leaderMaterial->color() : group->groupColor;
  for (const Ref<Image>& image : imageRenders) {
    if (image)
      image->color = colour;
  }
  if (onScreenName)
    onScreenName->color = colour;
  UpdateText();
}

void Indicator::UpdateText() {
  if (!data)
    return;
  if (onScreenText)
    onScreenText->text = std::to_string(data->GroupCount);
  if (onScreenName)
    onScreenName->text = data->LeaderName;
}

void Indicator::OnDeath() {
  gameObject().SetActive(false);
}

}  // namespace sg
