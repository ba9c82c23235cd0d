#pragma once

// The trigger cleaner needs the 2D collider type, which comes with the 2D physics layer; until that
// layer is in the tree this header declares nothing.
#if __has_include("platform/physics2d/collider2d.h")

#include "platform/core/component.h"

namespace sg {

// Destroys every object whose collider enters its trigger (stray bullets, fallen props at the
// edge of a level). Put it on an object with a trigger collider.
class TriggerCleaner : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace sg

#endif
