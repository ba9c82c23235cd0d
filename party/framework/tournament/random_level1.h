#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;

// One slot of the random tournament's case. It has no behaviour: its `LevelName` is scene data
// (the scene builder draws it), and the case reads it when it opens.
class RandomLevel1 : public Component {
 public:
  std::vector<Ref<GameObject>> LevelSprite;
  int LevelNum = 0;
  std::string LevelName;
  bool IsLevel1 = false, IsLevel2 = false, IsLevel3 = false;
  Ref<RandomLevel1> Level1, Level2;  // the other slots
};

}  // namespace sg
