/*
 * Flicks through a slot's pictures by elapsed time until the open message swaps them for the
 * reveal; enabling it again resets the spin.
 */
#include "party/framework/tournament/case_slot_reel.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"

namespace sg {

CaseSlotReel::CaseSlotReel() {
  Expose("OpenSlot", [this] { OpenSlot(); });
}

void CaseSlotReel::OnEnable() {
  open_ = false;
  time_ = phase;
  if (reveal)
    reveal->SetActive(false);
  ShowFace(0, 0);
}

void CaseSlotReel::ShowFace(int index, float slideIn) {
  for (int i = 0; i < int(faces.size()); ++i) {
    if (!faces[i])
      continue;
    faces[i]->SetActive(i == index);
    if (i == index) {
      if (auto* rt = faces[i]->GetComponent<RectTransform>())
        rt->anchoredPosition.y = slideIn;
    }
  }
}

void CaseSlotReel::Update() {
  if (open_ || faces.empty())
    return;
  time_ += Time::deltaTime();
  // The whole part picks the picture and the fraction its slide: at 0.25 s and rate 11, 2.75 means
  // picture 2 at 70 × 0.25 = 17.5 units up.
  const float steps = time_ * rate;
  const float within = steps - std::floor(steps);
  ShowFace(int(steps) % int(faces.size()), slide * (1 - within));
}

void CaseSlotReel::OpenSlot() {
  open_ = true;
  // Index -1 matches no picture, so all are hidden.
  ShowFace(-1, 0);
  if (reveal)
    reveal->SetActive(true);
}

}  // namespace sg
