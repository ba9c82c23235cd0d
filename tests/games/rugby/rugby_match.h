#pragma once

#include <string>
#include <vector>

#include "games/rugby/ai_collision_controller.h"
#include "games/rugby/ball_holding.h"
#include "games/rugby/canvas_script.h"
#include "games/rugby/glq_game_manager.h"
#include "games/rugby/glq_menu.h"
#include "games/rugby/glq_player_controller.h"
#include "games/rugby/glq_player_movement.h"
#include "games/rugby/rugby_game.h"
#include "games/rugby/rugby_keys.h"
#include "platform/core/game_object.h"
#include "platform/host/host_activity.h"
#include "platform/log/log.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// The real "InGame" scene in an engine of its own, with helpers that hand runners the ball and
// make them touch things the way their sense spheres do. Transcript events are kept.
class RugbyMatchTest : public EngineFixture {
 protected:
  RugbyMatchTest() : EngineFixture(RugbyScenes()) {
    RegisterRugby();
    sink_ = Log::AddEventSink([this](std::string_view line) { events_.emplace_back(line); });
  }
  ~RugbyMatchTest() override { Log::RemoveEventSink(sink_); }

  RecordingHost& host() { return dynamic_cast<RecordingHost&>(engine().host().activity()); }

  void Open() {
    engine().LoadSceneNow(engine().BuildIndexOf("InGame"));
    Frame();
  }
  // Play pressed; the teams are out 0.1 s later.
  void Play() {
    GameObject::FindObjectOfType<GLQMenu>()->PlayButtonPressed();
    RunSeconds(0.2);
  }
  static GLQGameManager& Manager() { return *GLQGameManager::instance; }

  static GameObject* Runner() { return GameObject::FindWithTag(rugby_keys::kPlayerTag); }
  static GameObject* Bot(const std::string& name) { return GameObject::Find(name); }
  static std::vector<GameObject*> Balls() {
    std::vector<GameObject*> out;
    for (GameObject* ball : GameObject::FindGameObjectsWithTag(rugby_keys::kBallTag)) {
      if (!ball->isDestroyPending())
        out.push_back(ball);
    }
    return out;
  }
  static GameObject& Ball() { return *Balls().front(); }
  static GameObject& Zone(const char* tag) { return *GameObject::FindWithTag(tag); }
  static bool Knocked(const GameObject& bot) {
    return !bot.GetComponent<Rigidbody>()->isKinematic();
  }

  // `who` (the player's runner or a bot) touches `what` (a runner, the ball or an end zone).
  static void Touch(GameObject& who, GameObject& what) {
    Collider* collider = what.GetComponent<BoxCollider>();
    if (collider == nullptr)
      collider = ball_holding::SenseOf(what);
    if (collider == nullptr)
      collider = what.GetComponentInChildren<Collider>();
    ASSERT_NE(collider, nullptr);
    if (auto* player = who.GetComponent<GLQPlayerController>())
      player->OnTriggerEnter(*collider);
    else
      who.GetComponent<AICollisionController>()->OnTriggerEnter(*collider);
  }
  // Hands the loose ball to a runner, as touching it would.
  static void GiveBall(GameObject& who) { Touch(who, Ball()); }

  int EventCount(const std::string& prefix) const {
    int n = 0;
    for (const std::string& e : events_)
      n += e.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  std::vector<std::string> events_;

 private:
  int sink_ = 0;
};

}  // namespace sg::testing
