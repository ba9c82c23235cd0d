#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class BoxCollider;

// The character's "NameHolder": it keeps the shown name and stands over the character's head, at
// the height of the "OnActorArrow" box.
class FSNamePostion : public Component {
 public:
  std::string name;
  Ref<BoxCollider> arrow;     // the "OnActorArrow" box (its top is the holder's height)
  Ref<GameObject> grownPart;  // the part that grows: the box rises with it

  void LateUpdate() override;
};

}  // namespace sg
