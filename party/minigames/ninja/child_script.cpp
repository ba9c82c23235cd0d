/*
 * Turns a trigger contact with a box-tagged object into a burst of stars at this part and a spark
 * at the box.
 */
#include "party/minigames/ninja/child_script.h"

#include "party/minigames/ninja/ninja_script.h"
#include "party/minigames/ninja/ninja_tags.h"
#include "party/minigames/ninja/rocket_box.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/collider.h"

namespace sg {

void ChildScript::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(ninja_tags::kBox))
    return;
  if (ninja && ninja->knockedOut())
    return;
  auto* box = other.gameObject().GetComponent<RocketBox>();
  // Take() comes after every other test, because a successful call already removes the box.
  if (box == nullptr || !box->Take())
    return;
  starBurst.Instantiate(transform().position(), Quat::Identity());
  spark.Instantiate(other.transform().position(), Quat::Identity());
}

}  // namespace sg
