/*
 * Fills in the level numbers and the saved name and empties the bar at start, then answers the
 * name and back events. Typed and drawn names are stored under the same preference key, so the
 * latest one wins and is what the next start shows.
 */
#include "games/human_race/ui_menu_progress_bar.h"

#include <string>

#include "common/random_name1.h"
#include "games/human_race/host_lookup.h"
#include "games/human_race/human_keys.h"
#include "platform/prefs/pref_store.h"
#include "platform/random/random.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "shell/routing.h"
#include "shell/service.h"

namespace sg {

UI_MenuProgressBar::UI_MenuProgressBar() {
  // The handlers are registered under string names, so renaming one here breaks whatever calls it
  // by that name.
  ExposeWithArg("SavePlayerName", [this](std::string_view text) { SavePlayerName(text); });
  Expose("LoadPlayerName", [this] { LoadPlayerName(); });
  Expose("BackScene", [this] { BackScene(); });
}

void UI_MenuProgressBar::Start() {
  // A service that is already set is kept; the lookup only fills a gap.
  if (!service)
    service = MainCameraService();
  if (currentLevel)
    currentLevel->text = std::to_string(human_keys::CurrentLevel());
  if (nextLevel)
    nextLevel->text = std::to_string(human_keys::NextLevel());
  ShowName(human_keys::PlayerName());
  if (progressBar)
    progressBar->fillAmount = 0;
  if (service)
    service->CallUIType();
}

// The input field takes precedence: the plain label is written only when there is no field.
void UI_MenuProgressBar::ShowName(std::string_view name) {
  if (nameField)
    nameField->SetText(std::string(name));
  else if (playerName)
    playerName->text = std::string(name);
}

void UI_MenuProgressBar::SavePlayerName(std::string_view text) {
  PlayerPrefs::SetString(human_keys::kPlayerName, text);
}

void UI_MenuProgressBar::LoadPlayerName() {
  RandomName1* names = RandomName1::instance.get();
  if (names == nullptr || names->nameLists.empty())
    return;
  auto& list = names->nameLists;
  const int index = Random::Range(0, int(list.size()) - 1);
  // The name is copied before the erase, because a reference into the list would no longer be
  // valid afterwards. The list belongs to the shared `RandomName1` instance, so it shrinks for its
  // other users too.
  const std::string name = list[size_t(index)];
  list.erase(list.begin() + index);
  ShowName(name);
  PlayerPrefs::SetString(human_keys::kPlayerName, name);
}

void UI_MenuProgressBar::BackScene() {
  Routing::ReturnToHubByLayout(service.get());
}

}  // namespace sg
