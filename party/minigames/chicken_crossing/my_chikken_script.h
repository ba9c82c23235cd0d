#pragma once

#include "platform/core/component.h"

namespace sg {

class ChikkenPlayer;

// On the chicken a walker carries: entering a home pen ("Finish") scores for that pen's colour,
// frees the carrier's hands and removes the chicken. It is placed once, whatever else it
// touches in the same step.
class MyChikkenScript : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;

  bool placed() const { return placed_; }

 private:
  bool placed_ = false;
};

// The walker carrying `item` (the nearest ChikkenPlayer up its parents), or null.
ChikkenPlayer* CarrierOf(GameObject& item);

}  // namespace sg
