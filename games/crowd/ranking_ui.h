#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class Text;

// The live ranking strip: the three biggest groups as "name  count" in their colours, refreshed
// every frame of the match; its stand-in play button goes away once the match runs.
class rankingUi : public Component {
 public:
  Ref<GameObject> dummyPlaybutton;
  Ref<Text> firstText;
  Ref<Text> secondText;
  Ref<Text> thirdText;

  void Start() override;
  void Update() override;
};

}  // namespace sg
