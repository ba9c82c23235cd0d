#pragma once

#include "platform/core/component.h"

namespace sg {

// On the bag a walker carries. Entering a bank ("Finish") deposits it for the bank's owner and
// frees the carrier's hands; a car ("car") touching it while it is carried loses it and knocks
// the carrier down. Either way the bag is gone, and only the first of them counts.
class MyMoneyScript : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;

  bool done() const { return done_; }

 private:
  bool done_ = false;
};

}  // namespace sg
