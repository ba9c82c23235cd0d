/*
 * Runs the arena menu on stored preferences. The name and the chosen character live there, so the
 * labels and the lock display notice a change by reading the keys again. The constructor exposes
 * the handlers by name, and the autopilot goes through the same video and start handlers as a
 * button press.
 */
#include "games/arena_brawler/get_the_name.h"

#include <vector>

#include "common/random_name1.h"
#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/back.h"
#include "games/arena_brawler/lock_manager.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/random/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "shell/global_value.h"
#include "shell/service.h"

namespace sg {

namespace {
constexpr float kAutopilotStart = 1;
}  // namespace

GetTheName::GetTheName() {
  Expose("LoadPlayerName", [this] { LoadPlayerName(); });
  Expose("Right", [this] { Right(); });
  Expose("Left", [this] { Left(); });
  Expose("StartButton", [this] { StartButton(); });
  Expose("VideoButton", [this] { VideoButton(); });
  Expose("gotomainmenu", [this] { gotomainmenu(); });
  ExposeWithArg("GetInput", [this](std::string_view typed) { GetInput(typed); });
}

void GetTheName::Start() {
  ShowName(PlayerPrefs::GetString(arena_keys::kName, arena_keys::kDefaultName));
  if (Application::autopilot())
    StartCoroutine(Autopilot());
}

// A locked choice gets one attempt at the video and one second of real time for the unlock to
// arrive. The lock is then read afresh, since VideoButton returns no result, and the start follows
// in either case.
Routine GetTheName::Autopilot() {
  co_await WaitForSecondsRealtime{kAutopilotStart};
  if (LockManager::IsLocked(PlayerPrefs::GetInt(arena_keys::kCurrentChar, 1))) {
    VideoButton();
    co_await WaitForSecondsRealtime{kAutopilotStart};
  }
  // No video came (the host offers none): the first character is always free.
  if (LockManager::IsLocked(PlayerPrefs::GetInt(arena_keys::kCurrentChar, 1)))
    PlayerPrefs::SetInt(arena_keys::kCurrentChar, 1);
  StartButton();
}

// The input field is preferred when there is one; the bare text is written only without it.
void GetTheName::ShowName(const std::string& name) {
  if (nameField)
    nameField->SetText(name);
  else if (Ui)
    Ui->text = name;
}

// Empty input leaves the stored name as it was. The field is cleared either way, and the log shows
// the name now in force.
void GetTheName::GetInput(std::string_view typed) {
  if (!typed.empty())
    PlayerPrefs::SetString(arena_keys::kName, typed);
  ShowName({});
  Log::Info(PlayerPrefs::GetString(arena_keys::kName, arena_keys::kDefaultName));
}

std::string GetTheName::DrawName(std::vector<std::string>& names) {
  if (names.empty())
    return {};
  // The upper end of the range is left out: with five names the index runs from 0 to 3, and with
  // one name it is 0.
  const int index = Random::Range(0, int(names.size()) - 1);
  std::string name = names[size_t(index)];
  names.erase(names.begin() + index);
  return name;
}

void GetTheName::LoadPlayerName() {
  RandomName1* list = RandomName1::instance.get();
  if (list == nullptr)
    return;
  // The draw works on the shared list itself, so the entry taken is gone for later draws too.
  const std::string name = DrawName(list->nameLists);
  ShowName(name);
  PlayerPrefs::SetString(arena_keys::kName, name);
}

void GetTheName::Right() {
  const int n = PlayerPrefs::GetInt(arena_keys::kCurrentChar, 1);
  // Wraps at the end: with six characters, 5 goes to 6 and 6 goes to 1.
  PlayerPrefs::SetInt(arena_keys::kCurrentChar, n >= OurCharacterNumber ? 1 : n + 1);
}

void GetTheName::Left() {
  const int n = PlayerPrefs::GetInt(arena_keys::kCurrentChar, 1);
  // The mirror of Right: 2 goes to 1, and 1 goes to 6.
  PlayerPrefs::SetInt(arena_keys::kCurrentChar, n <= 1 ? OurCharacterNumber : n - 1);
}

std::string GetTheName::RandomStage() {
  // The upper end is exclusive, so the + 1 is what lets s6 be drawn.
  return "s" + std::to_string(Random::Range(1, kArenaCount + 1));
}

void GetTheName::StartButton() {
  const std::string stage = RandomStage();
  // Reads the number back from the one digit after the s, so "s4" gives 4. This works only while
  // kArenaCount is below 10.
  randomstage = stage[1] - '0';
  SceneManager::LoadScene(stage);
}

void GetTheName::VideoButton() {
  // A service set on this component is preferred to the global instance.
  Service* bridge = service ? service.get() : Service::instance.get();
  if (bridge == nullptr)
    return;
  // This only asks for the video. The lock itself is lifted by LockManager::GrantUnlock.
  if (GlobalValue::VideoAppear() == 1)
    bridge->CallVideo(arena_keys::kUnlockVideo);
  else
    bridge->CallShowToast("击败总数不足");
}

void GetTheName::gotomainmenu() {
  Back::ToMenu();
}

void CurrentName::Update() {
  // Read again each frame, so a name typed or drawn in the menu appears without any call to this
  // label.
  if (text)
    text->text = PlayerPrefs::GetString(arena_keys::kName, arena_keys::kDefaultName);
}

void CurrentLevel::Update() {
  if (text)
    text->text = "Lv. " + std::to_string(PlayerPrefs::GetInt(arena_keys::kOurLevel, 1));
}

}  // namespace sg
