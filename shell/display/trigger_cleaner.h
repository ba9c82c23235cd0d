#pragma once

#include "platform/core/component.h"

namespace sg {

// Destroys every object whose collider enters its trigger (stray bullets, fallen props at the
// edge of a level). Put it on an object with a trigger collider.
class TriggerCleaner : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace sg
