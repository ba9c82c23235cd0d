/*
 * Lets crowd tests drive the gameplay scene. Open loads it and runs a frame, Play presses the
 * menu's button, and the helpers read or move followers from the manager's list. Open has to come
 * first, because the helpers use the manager and menu without checking that they exist.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/crowd/crowd_game.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/follower.h"
#include "games/crowd/menu.h"
#include "games/crowd/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/host/host_activity.h"
#include "platform/nav/nav_mesh_agent.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// The real "Gameplay" scene in an engine of its own.
class CrowdMatchTest : public EngineFixture {
 protected:
  CrowdMatchTest() : EngineFixture(CrowdScenes()) { RegisterCrowd(); }

  // The cast to a reference throws if the engine runs with another kind of host.
  RecordingHost& host() { return dynamic_cast<RecordingHost&>(engine().host().activity()); }
  static CrowdManager& Manager() { return *CrowdManager::instance; }
  static GameObject& Player() { return *CrowdManager::PlayerLeader(); }

  void Open() {
    engine().LoadSceneNow(engine().BuildIndexOf("Gameplay"));
    Frame();
  }
  void Play() {
    GameObject::FindObjectOfType<Menu>()->PlayBtnPress();
    Frame();
  }
  static std::vector<Follower*> Followers() {
    std::vector<Follower*> out;
    // Entries whose follower is gone test false and are skipped.
    for (const Ref<Follower>& f : Manager().followers()) {
      if (f)
        out.push_back(f.get());
    }
    return out;
  }
  static Follower* FreeFollower() {
    for (Follower* f : Followers()) {
      if (!f->data)
        return f;
    }
    return nullptr;
  }
  // Moves a follower to `where` (its agent goes along).
  static void Put(Follower& f, Vec3 where) {
    if (f.agent)
      f.agent->Warp(where);
    f.transform().SetPosition(where);
  }
  // Members per group id, counted from the followers themselves.
  static std::map<int, int> Members() {
    // A group with no followers has no entry, so iterating callers must read a missing id as zero.
    std::map<int, int> out;
    for (Follower* f : Followers()) {
      if (f->data)
        ++out[f->data->groupId];
    }
    return out;
  }
};

}  // namespace sg::testing
