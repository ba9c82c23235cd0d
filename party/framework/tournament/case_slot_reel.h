#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;

// The look of one slot of a tournament case: while the case spins, the slot's window flicks
// through pictures, each sliding in from above; "OpenSlot" (sent by the case) stops it and pops
// up what the slot holds.
class CaseSlotReel : public Component {
 public:
  CaseSlotReel();

  std::vector<Ref<GameObject>> faces;  // the pictures flicked through, shown one at a time
  float rate = 11;                     // pictures per second
  float slide = 70;                    // how far above its place a picture comes in
  float phase = 0;                     // seconds into the flicking when shown
  Ref<GameObject> reveal;              // what the slot holds, shown when it opens

  void OnEnable() override;
  void Update() override;
  void OpenSlot();
  bool open() const { return open_; }

 private:
  void ShowFace(int index, float slideIn);

  float time_ = 0;
  bool open_ = false;
};

}  // namespace sg
