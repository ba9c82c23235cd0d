/*
 * Sets up tank matches for the tests and lets them act on the running scene. StartMatch stores the
 * set-up before it loads the scene, so the keys are in place when the scene's objects start, and
 * RunToStart then passes the wait before play. The lookups search the current scene by name on
 * each call, so they need StartMatch first. Placing, pressing and firing act on the tanks
 * directly, and their effects show once the caller runs frames.
 */
#include "party/tanks/tank_fixture.h"

#include "app/build_list/build_list.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/host/host_activity.h"
#include "platform/prefs/pref_store.h"

namespace sg::testing {

// isOpenMap is static and outlives a test, so it is put back before each one.
TankFixture::TankFixture() : EngineFixture(AppBuildList()) {
  MenuController::isOpenMap = 0;
}

void TankFixture::StartMatch(const TankSetUp& setUp) {
  PlayerPrefs::SetInt(party_keys::kPlayerNumers, setUp.playerNumers);
  PlayerPrefs::SetInt(party_keys::kNeedBot, setUp.needBot);
  if (setUp.tournament)
    PlayerPrefs::SetInt(party_keys::kIsCups, 1);
  else
    PlayerPrefs::DeleteKey(party_keys::kIsCups);
  engine().autopilot = setUp.autopilot;
  engine().LoadSceneNow(engine().BuildIndexOf(setUp.scene));
  Frame();
}

void TankFixture::RunToStart() {
  RunSeconds(1.21);
}

PartyMatch& TankFixture::match() {
  return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>();
}

// A destroyed object can still be found until it is really removed, so one that is pending counts
// as gone.
GameObject* TankFixture::Tank(std::string_view name) {
  GameObject* tank = GameObject::Find(name);
  return tank != nullptr && !tank->isDestroyPending() ? tank : nullptr;
}

GameObject* TankFixture::Tank(int slot) {
  return Tank(PartySlots::ParticipantName(slot));
}

TankCore* TankFixture::Core(int slot) {
  GameObject* tank = Tank(slot);
  return tank != nullptr ? tank->GetComponent<TankCore>() : nullptr;
}

TankScript* TankFixture::Human(int slot) {
  GameObject* tank = Tank(slot);
  return tank != nullptr ? tank->GetComponent<TankScript>() : nullptr;
}

GameObject* TankFixture::AnyTank(std::string_view name) {
  for (TankCore* core : GameObject::FindObjectsOfType<TankCore>(true)) {
    if (core->gameObject().name() == name)
      return &core->gameObject();
  }
  return nullptr;
}

// A shell's name tells who fired it: the clone is renamed after the shooter, and Projectiles
// filters by that name.
GameObject* TankFixture::FireShellAt(TankCore& shooter, Vec2 at, float degrees) {
  GameObject* shell = shooter.Shell.Instantiate({at, 0}, Quat::Euler(0, 0, degrees));
  shell->SetName(shooter.gameObject().name());
  return shell;
}

// IsRotation is true with both speeds at 0, so the tank is in its spinning state but does not
// turn.
void TankFixture::Freeze(TankCore& tank, Vec2 at, float degrees) {
  tank.Speed = 0;
  tank.curSpeed = 0;
  tank.IsRotation = true;
  tank.transform().SetPosition({at, 0});
  tank.transform().SetEulerAngles({0, 0, degrees});
}

void TankFixture::Press(TankScript& tank) {
  tank.PlayerButton();
  tank.PressButton();
}

void TankFixture::Release(TankScript& tank) {
  tank.ButtonUp();
}

int TankFixture::Count(std::string_view objectName) {
  int n = 0;
  World::Current().ForEachObject(false, [&](GameObject& go) {
    if (go.name() == objectName && !go.isDestroyPending())
      ++n;
    // Returning false keeps the walk going, so objects that share the name are all counted.
    return false;
  });
  return n;
}

std::vector<BooletScript*> TankFixture::Projectiles(std::string_view shooter) {
  std::vector<BooletScript*> found;
  for (BooletScript* p : GameObject::FindObjectsOfType<BooletScript>()) {
    if (!p->gameObject().isDestroyPending() && p->gameObject().name() == shooter)
      found.push_back(p);
  }
  return found;
}

int TankFixture::Adverts() {
  return dynamic_cast<RecordingHost&>(engine().host().activity()).CountOf("show_Inter_Ad");
}

// A stored 0 is a real result, so an absent key needs a value of its own.
std::array<int, 4> TankFixture::ResultKeys() {
  std::array<int, 4> points{};
  for (int slot = 0; slot < 4; ++slot)
    points[size_t(slot)] = PlayerPrefs::GetInt(party_keys::kNewCount[size_t(slot)], -1);
  return points;
}

}  // namespace sg::testing
