/*
 * Starts the button-box scene from stored preferences and reads back what it shows. StartBoxGame
 * comes first, since the other helpers find their objects in the loaded scene by name; RunToStart
 * then carries the match past its start.
 */
#include "party/box_game/box_game_fixture.h"

#include <gtest/gtest.h>

#include "app/build_list/build_list.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"

namespace sg::testing {

BoxGameFixture::BoxGameFixture() : EngineFixture(AppBuildList()) {}

void BoxGameFixture::SetUp() {
  // A static value outlives a test, so each one begins by resetting it.
  MenuController::isOpenMap = 0;
}

void BoxGameFixture::StartBoxGame(const BoxSetUp& setUp) {
  PlayerPrefs::SetInt(party_keys::kPlayerNumers, setUp.playerNumers);
  PlayerPrefs::SetInt(party_keys::kNeedBot, setUp.needBot);
  // Preferences last from one load to the next within a test, so the key is removed when no
  // tournament is wanted. All of them are written before the scene loads.
  if (setUp.tournament)
    PlayerPrefs::SetInt(party_keys::kIsCups, 1);
  else
    PlayerPrefs::DeleteKey(party_keys::kIsCups);
  engine().LoadSceneNow(engine().BuildIndexOf("BoxGame"));
  Frame();
}

void BoxGameFixture::RunToStart() {
  // Counted from the call, not from the load: right after StartBoxGame it ends just past the 1.2 s
  // start.
  RunSeconds(1.25);
}

PartyMatch& BoxGameFixture::match() {
  return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>();
}

BoxGameController& BoxGameFixture::box() {
  return *GameObject::Find("Main Camera")->GetComponent<BoxGameController>();
}

Boxplayer& BoxGameFixture::Character(int slot) {
  return *GameObject::Find(PartySlots::ParticipantName(slot))->GetComponent<Boxplayer>();
}

int BoxGameFixture::ShownFace() {
  int shown = -1;
  for (int i = 0; i < 5; ++i) {
    if (!box().Img[size_t(i)]->activeSelf())
      continue;
    // This failure does not stop the loop, so with several faces showing the last index is
    // returned.
    EXPECT_EQ(shown, -1) << "two faces at once";
    shown = i;
  }
  return shown;
}

bool BoxGameFixture::LampLit(int slot) {
  return box().BoxLight[size_t(slot)]->activeInHierarchy();
}

std::array<bool, 4> BoxGameFixture::Banners() {
  std::array<bool, 4> shown{};
  for (int slot = 0; slot < 4; ++slot) {
    // An unset banner counts as not shown.
    const Ref<GameObject>& banner = match().WinObject[size_t(slot)];
    shown[size_t(slot)] = banner && banner->activeInHierarchy();
  }
  return shown;
}

bool BoxGameFixture::TieShown() {
  return match().GameOverTie && match().GameOverTie->activeInHierarchy();
}

std::array<int, 4> BoxGameFixture::ResultKeys() {
  std::array<int, 4> points{};
  for (int slot = 0; slot < 4; ++slot)
    points[size_t(slot)] = PlayerPrefs::GetInt(party_keys::kNewCount[size_t(slot)], -1);
  return points;
}

}  // namespace sg::testing
