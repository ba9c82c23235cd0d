#pragma once

#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// On each character model of the menu ("1" .. "6").
class PlayerLock : public Component {
 public:
  bool isLock = true;
};

// On the lock panel: what it switches when the chosen character is locked.
class WLock : public Component {
 public:
  Ref<GameObject> startButton;
  Ref<GameObject> videoReward;
};

// The characters' locks, read from their keys "1" .. "6" (the first is free, the others locked
// until a video unlocks them) and given to the models under `playGroup`.
class LockManager : public Component {
 public:
  Ref<GameObject> playGroup;
  std::map<std::string, int> playisLockDic;
  Ref<GameObject> Llock;
  static Ref<GameObject> WLockPanel;  // the lock panel, for DisableChar

  // The stored lock of character n (greater than 0: locked).
  static int LockValue(int n);
  static bool IsLocked(int n) { return LockValue(n) > 0; }
  // What the rewarded video 11 grants: the character "CurrentChar" names is unlocked, on its
  // model at once and in its key for good.
  static void GrantUnlock();

  void Awake() override;
  void Start() override;
};

// On the mesh holder of each menu model: shows the model only while it is the chosen character,
// and then sets the lock panel, the start and the video button by its lock.
class DisableChar : public Component {
 public:
  Ref<GameObject> mesh;  // the figure this shows and hides
  void Update() override;
};

}  // namespace sg
