#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;

// A spawn door of capture the flag ("DoorsSpawnAnimation"): its two leaves slide apart and
// close again over `Duration` seconds.
class SpawnDoor : public Component {
 public:
  Ref<GameObject> LeftLeaf, RightLeaf;
  float Duration = 1.2f;
  float OpenBy = 0.45f;  // how far each leaf slides (local units)

  void Play();
  void Update() override;

  bool playing() const { return age_ < Duration; }

 private:
  void Place(float open);

  float age_ = 1e9f;
};

}  // namespace sg
