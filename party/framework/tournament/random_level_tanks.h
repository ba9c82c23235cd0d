#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {

class GameObject;

// One slot of the random tank tournament's case. Each time it is shown it draws a tank map and
// shows its picture: slot 1 at once, slot 2 one second later and slot 3 two seconds later, each
// drawing again until its map differs from the earlier slots', so the series has three different
// maps.
class RandomLevelTanks : public Component {
 public:
  std::vector<Ref<GameObject>> LevelSprite;  // one picture per tank map, in map order
  int LevelNum = 0;
  std::string LevelName;  // "TankMap1".."TankMap8"; empty until drawn
  bool IsLevel1 = false, IsLevel2 = false, IsLevel3 = false;
  Ref<RandomLevelTanks> Level1, Level2;  // slot 2 compares with Level1, slot 3 with both

  void OnEnable() override;

 private:
  Routine Draw();
  void Pick();
  bool TakenByEarlierSlot() const;
};

}  // namespace sg
