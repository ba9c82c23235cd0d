/*
 * Times the opening of a case, then turns what its three slots hold into a tournament series.
 * Enabling the panel starts the coroutine, which sends each slot its open message and ends in
 * OpenLevel. That call reads the scene names from the slots, stores the later games and loads the
 * first.
 */
#include "party/framework/tournament/case_script.h"

#include "party/framework/party_keys.h"
#include "party/framework/tournament/random_level1.h"
#include "party/framework/tournament/random_level_tanks.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"
#include "shell/ads/show_ads.h"

namespace sg {

namespace {
constexpr float kScrollSeconds = 2.5f;
constexpr float kOpenInterval = 0.5f;  // the three slots open 0.5 s apart
}  // namespace

CaseScript::CaseScript() {
  Expose("OpenLevel", [this] { OpenLevel(); });
}

void CaseScript::OnEnable() {
  if (!Source)
    Source = gameObject().GetComponent<AudioSource>();
  StartCoroutine(Open());
}

void CaseScript::OnDisable() {
  if (Source)
    Source->Stop();
}

Routine CaseScript::Open() {
  if (Source) {
    Source->clip = ScrollSound;
    Source->SetLoop(true);
    Source->Play();
  }
  co_await WaitForSeconds(kScrollSeconds);
  // The scroll sound runs out its current pass under the first open sound.
  if (Source)
    Source->SetLoop(false);
  // Opened in series order: the first slot holds the game that is loaded at once.
  const Ref<GameObject> slots[] = {Level1, Level2, Level3};
  for (int i = 0; i < 3; ++i) {
    if (i > 0)
      co_await WaitForSeconds(kOpenInterval);
    if (Source && OpenSound)
      Source->PlayOneShot(OpenSound);
    OpenSlot(slots[i]);
  }
  co_await WaitForSeconds(kOpenInterval);
  OpenLevel();
}

void CaseScript::OpenSlot(const Ref<GameObject>& slot) {
  if (slot)
    slot->SendMessage("OpenSlot");
}

// Gives an empty name when the slot is unset or lacks the component that `IsTanks` selects.
std::string CaseScript::SlotScene(const Ref<GameObject>& slot) const {
  if (!slot)
    return {};
  if (IsTanks) {
    const auto* tanks = slot->GetComponent<RandomLevelTanks>();
    return tanks != nullptr ? tanks->LevelName : std::string();
  }
  const auto* level = slot->GetComponent<RandomLevel1>();
  return level != nullptr ? level->LevelName : std::string();
}

void CaseScript::OpenLevel() {
  PlayerPrefs::SetInt(party_keys::kIsCups, 1);
  Level1name = SlotScene(Level1);
  Level2name = SlotScene(Level2);
  Level3name = SlotScene(Level3);
  // Only the games still to come are stored, so index 0 holds the second game and index 1 the
  // third.
  PlayerPrefs::SetString(party_keys::kLevelName[0], Level2name);
  PlayerPrefs::SetString(party_keys::kLevelName[1], Level3name);
  // Done before the load, while this scene is still the current one.
  ShowAds::HideBanner();
  SceneManager::LoadScene(Level1name);
}

}  // namespace sg
