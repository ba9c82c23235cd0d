/*
 * Collects picked scenes until every place in Levelname is taken, then lets FixedUpdate store the
 * series and start it once. The length of Levelname is the capacity, so clearing empties the names
 * and keeps the vector's size.
 */
#include "party/framework/tournament/tournament_picker.h"

#include "party/framework/party_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"

namespace sg {

namespace {
constexpr float kStartDelay = 0.1f;
}  // namespace

TournamentPicker::TournamentPicker(int capacity) : Levelname(capacity) {
  Expose("ClearLevels", [this] { ClearLevels(); });
  Expose("StartLevel", [this] { StartLevel(); });
}

void TournamentPicker::Awake() {
  if (!Source)
    Source = gameObject().GetComponent<AudioSource>();
}

void TournamentPicker::Play(const ClipPtr& clip) {
  if (Source && clip)
    Source->PlayOneShot(clip);
}

bool TournamentPicker::AddPick(const std::string& scene) {
  if (full())
    return false;
  ++GameCount;
  Play(ButtonSound);
  Levelname[GameCount - 1] = scene;
  return true;
}

void TournamentPicker::ClearLevels() {
  if (full() || IsEnd)
    return;
  Play(ButtonSoundBack);
  GameCount = 0;
  for (std::string& name : Levelname)
    name.clear();
}

void TournamentPicker::FixedUpdate() {
  if (!full() || IsEnd)
    return;
  // With a capacity of 3, games 2 and 3 go to kLevelName[0] and [1]; game 1 isn't stored because
  // StartLevel loads it directly.
  for (int game = 2; game <= capacity(); ++game)
    PlayerPrefs::SetString(party_keys::kLevelName[game - 2], Levelname[game - 1]);
  StoreSeriesKeys();
  PlayerPrefs::SetInt(party_keys::kIsCups, 1);
  // Stops the next physics step from storing and scheduling again.
  IsEnd = true;
  Invoke("StartLevel", kStartDelay);
}

void TournamentPicker::StartLevel() {
  SceneManager::LoadScene(Levelname[0]);
}

}  // namespace sg
