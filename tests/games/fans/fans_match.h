#pragma once

#include <string>
#include <vector>

#include "games/fans/control_script.h"
#include "games/fans/fans_game.h"
#include "games/fans/follow_the_collided_player.h"
#include "games/fans/fs_global.h"
#include "games/fans/kill_event.h"
#include "games/fans/tap_to_start.h"
#include "games/fans/time_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/host/host_activity.h"
#include "platform/physics3d/collider.h"
#include "shell/service.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// The real "LXZZ" scene in an engine of its own, with helpers that hand characters fans and make
// them meet the way their kill triggers do.
class FansMatchTest : public EngineFixture {
 protected:
  FansMatchTest() : EngineFixture(FansScenes()) { RegisterFans(); }

  RecordingHost& host() { return dynamic_cast<RecordingHost&>(engine().host().activity()); }

  void Open() {
    engine().LoadSceneNow(engine().BuildIndexOf("LXZZ"));
    Frame();
  }
  void StartMatch() {
    GameObject::FindObjectOfType<TapToStart>()->StartGame();
    Frame();
  }
  // Past the first seconds of the match, when characters may eat each other.
  void EndGrace() { TimeBehaviour::timer = KillEvent::kGraceClock; }

  static GameObject* Character(const std::string& name) { return GameObject::Find(name); }
  static ControlScript& Control(const std::string& name) {
    return *Character(name)->GetComponent<ControlScript>();
  }
  static GameObject& Part(const std::string& name) { return *Control(name).touchingPart; }

  static std::vector<FollowTheCollidedPlayer*> Fans() {
    return GameObject::FindObjectsOfType<FollowTheCollidedPlayer>(true);
  }
  // Fans that follow `character` now.
  static int FansOf(const GameObject* character) {
    int n = 0;
    for (FollowTheCollidedPlayer* fan : Fans())
      n += fan->follow && fan->target.get() == character && !fan->isDestroyPending() ? 1 : 0;
    return n;
  }
  // Hands `n` free fans to the character, as touching them would.
  static void Give(const std::string& name, int n) {
    ControlScript& control = Control(name);
    for (FollowTheCollidedPlayer* fan : Fans()) {
      if (n == 0)
        return;
      if (fan->follow)
        continue;
      fan->JoinCharacter(control, *control.touchingPart);
      --n;
    }
    ASSERT_EQ(n, 0) << "not enough free fans";
  }
  // `eater`'s kill trigger touches `victim`'s body.
  static bool Meet(const std::string& eater, const std::string& victim) {
    auto* kill = Part(eater).GetComponent<KillEvent>();
    return kill->Meet(Control(eater), Control(victim), *Part(victim).GetComponent<Collider>());
  }
};

}  // namespace sg::testing
