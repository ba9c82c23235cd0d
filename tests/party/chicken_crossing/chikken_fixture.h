#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/chicken_crossing/car_spawner.h"
#include "party/minigames/chicken_crossing/chikken_player.h"
#include "party/minigames/chicken_crossing/chikken_tags.h"
#include "party/minigames/chicken_crossing/scenes/car_prefabs.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// A crossing-game scene ("ChikkenGame" or "BankGame") loaded with a set-up, and ways to move its
// walkers and its traffic by hand. Without the autopilot the humans stand still.
class StreetFixture : public EngineFixture {
 protected:
  StreetFixture() : EngineFixture(AppBuildList()) {}

  void StartMatch(const char* scene, int humans, int needBot, bool tournament,
                  bool autopilot = false) {
    PlayerPrefs::SetInt(party_keys::kPlayerNumers, humans);
    PlayerPrefs::SetInt(party_keys::kNeedBot, needBot);
    if (tournament)
      PlayerPrefs::SetInt(party_keys::kIsCups, 1);
    else
      PlayerPrefs::DeleteKey(party_keys::kIsCups);
    engine().autopilot = autopilot;
    engine().LoadSceneNow(engine().BuildIndexOf(scene));
    start = Time::timeAsDouble();
    Frame();
  }
  // Runs until `t` seconds after the scene started.
  void RunTo(double t) {
    const double left = start + t - Time::timeAsDouble();
    if (left > 0)
      RunSeconds(left);
  }
  double Now() const { return Time::timeAsDouble() - start; }

  PartyMatch& match() { return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>(); }
  // The walker of `slot` while it is in the scene (also while knocked down and hidden).
  ChikkenPlayer* Walker(int slot) {
    for (ChikkenPlayer* w : GameObject::FindObjectsOfType<ChikkenPlayer>(true)) {
      if (w->gameObject().name() == PartySlots::ParticipantName(slot))
        return w;
    }
    return nullptr;
  }
  Vec2 PositionOf(int slot) {
    const Vec3 p = Walker(slot)->gameObject().transform().position();
    return {p.x, p.y};
  }
  void MoveTo(int slot, Vec2 at) { Walker(slot)->rb->SetPosition(at); }
  std::vector<GameObject*> Live(const char* tag) {
    std::vector<GameObject*> found;
    for (GameObject* o : GameObject::FindGameObjectsWithTag(tag)) {
      if (!o->isDestroyPending())
        found.push_back(o);
    }
    return found;
  }
  Vec2 PositionOf(GameObject* o) {
    const Vec3 p = o->transform().position();
    return {p.x, p.y};
  }
  // The traffic stops: no lane sends another car and the cars on the road are gone.
  void StopTraffic() {
    for (CarSpawner* s : GameObject::FindObjectsOfType<CarSpawner>(true))
      DestroyImmediate(&s->gameObject());
    for (GameObject* car : Live(chikken_tags::kCar))
      DestroyImmediate(car);
  }
  // A car of the traffic at `at`, driving towards +x (direction 1) or -x (-1) at `speed`.
  GameObject* SendCar(Vec2 at, int direction, float speed = 3) {
    const Prefab car = street_scene::CarPrefabs(speed, 40)[1];
    return car.Instantiate({at, 0}, Quat::Euler(0, 0, direction > 0 ? -90.0f : 90.0f));
  }
  // The pick-up still lying in the street nearest to `near`.
  GameObject* Nearest(Vec2 near) {
    GameObject* best = nullptr;
    for (GameObject* c : Live(chikken_tags::kChikken)) {
      if (best == nullptr ||
          Vec2::Distance(PositionOf(c), near) < Vec2::Distance(PositionOf(best), near))
        best = c;
    }
    return best;
  }
  // Puts `slot` on the pick-up nearest to `near` and steps until it holds it.
  void PickUpNear(int slot, Vec2 near) {
    GameObject* best = Nearest(near);
    ASSERT_NE(best, nullptr);
    MoveTo(slot, PositionOf(best));
    for (int i = 0; i < 6 && !Walker(slot)->IsHaveChikken; ++i)
      Frame();
    ASSERT_TRUE(Walker(slot)->IsHaveChikken);
  }
  std::array<int, 4> ResultKeys() {
    std::array<int, 4> keys{};
    for (int slot = 0; slot < 4; ++slot)
      keys[size_t(slot)] =
          PlayerPrefs::GetInt(std::string(party_keys::kNewCount[size_t(slot)]), -1);
    return keys;
  }

  double start = 0;
};

}  // namespace sg::testing
