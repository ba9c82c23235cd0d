#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "games/arena_brawler/arena_brawler_game.h"
#include "games/arena_brawler/enemy_behaviour.h"
#include "games/arena_brawler/global.h"
#include "games/arena_brawler/w_bot_steering.h"
#include "games/arena_brawler/wxg_player_movement.h"
#include "platform/core/game_object.h"
#include "platform/host/host_activity.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// The real arena scenes in an engine of their own. `Still()` stops every character's steering,
// so that nobody meets anybody unless a test makes them.
class ArenaTest : public EngineFixture {
 protected:
  ArenaTest() : EngineFixture(Scenes()) { RegisterArenaBrawler(); }

  // The game's scenes and an empty hub to leave to.
  static std::vector<SceneDefinition> Scenes() {
    std::vector<SceneDefinition> list = ArenaBrawlerScenes();
    list.push_back({"GameMain", [] {}});
    return list;
  }

  RecordingHost& host() { return dynamic_cast<RecordingHost&>(engine().host().activity()); }

  void Open(const std::string& scene = "s1") {
    engine().LoadSceneNow(engine().BuildIndexOf(scene));
    Frame();
  }
  // Open, past the bots' count and the labels handing their names over, everyone standing.
  void OpenStill(const std::string& scene = "s1") {
    Open(scene);
    Still();
    RunSeconds(1.2);
  }
  static void Still() {
    for (WBotSteering* steering : GameObject::FindObjectsOfType<WBotSteering>(true)) {
      steering->SetEnabled(false);
      if (steering->agent)
        steering->agent->ResetPath();
    }
  }
  // Turns a character towards the arena's middle, where a throw lands on the floor.
  static void FaceMiddle(WCharacter& character) {
    Vec3 to = -character.transform().position();
    to.y = 0;
    if (to.SqrLength() > 1e-6f)
      character.transform().SetRotation(Quat::LookRotation(to));
  }

  static std::vector<EnemyBehaviour*> Bots() {
    return GameObject::FindObjectsOfType<EnemyBehaviour>(true);
  }
  static WXGPlayerMovement& Player() {
    return *GameObject::FindObjectsOfType<WXGPlayerMovement>(true).front();
  }
  // What a collision with `other` tells `character`.
  static void Bump(WCharacter& character, WCharacter& other) {
    Collision collision;
    collision.gameObject = &other.gameObject();
    collision.transform = &other.transform();
    collision.collider = other.box.get();
    collision.rigidbody = other.rb.get();
    character.OnCollisionEnter(collision);
  }
  // Takes every other character off the arena (a thrown one would be caught by whoever it hits).
  static void OnlyThese(const std::vector<WCharacter*>& kept) {
    for (WCharacter* c : GameObject::FindObjectsOfType<WCharacter>(true)) {
      if (std::find(kept.begin(), kept.end(), c) == kept.end())
        c->gameObject().SetActive(false);
    }
  }
  // Two characters touching: both hear of it in the same step, the earlier-made one first.
  void Meet(WCharacter& first, WCharacter& second) {
    Frame();
    Bump(first, second);
    Bump(second, first);
  }
  // Drops a character below the arena, out of its agent's hold.
  static void Drop(WCharacter& character) {
    if (character.agent)
      character.agent->SetEnabled(false);
    Vec3 at = character.transform().position();
    at.y = -6;
    character.transform().SetPosition(at);
  }
  // Nobody holds someone while being held.
  static bool NobodyBothCarriesAndIsCarried() {
    for (const WCharacter* c : GameObject::FindObjectsOfType<WCharacter>(true)) {
      if (c->holding() && c->held())
        return false;
    }
    return true;
  }
};

}  // namespace sg::testing
