/*
 * Runs the start panel: button handlers are exposed by name, the player's name lives in the
 * preferences, and play hands it to group 0 before starting the match. Typing and drawing a name
 * both end in ShowName, which puts the name plus a hint into the field and keeps the same string
 * as defaultText. FirstFill later compares against that string to tell a real edit from an
 * untouched field.
 */
#include "games/crowd/menu.h"

#include "common/random_name1.h"
#include "games/crowd/crowd_keys.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/skin_selector.h"
#include "games/crowd/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/prefs/pref_store.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "shell/global_value.h"
#include "shell/service.h"

namespace sg {

namespace {
SkinSelector* Selector() {
  return GameObject::FindObjectOfType<SkinSelector>();
}
}  // namespace

Menu::Menu() {
  Expose("LoadPlayerName", [this] { LoadPlayerName(); });
  Expose("Left", [this] { Left(); });
  Expose("Right", [this] { Right(); });
  Expose("VideoBtn", [this] { VideoBtn(); });
  Expose("PlayBtnPress", [this] { PlayBtnPress(); });
}

std::string Menu::StoredName() {
  return PlayerPrefs::GetString(crowd_keys::kPlayerName, crowd_keys::kDefaultName);
}

void Menu::Start() {
  Time::SetTimeScale(1);
  // A service set beforehand is kept; otherwise the main camera's is used, and VideoBtn does
  // nothing if neither exists.
  if (!service) {
    if (GameObject* camera = GameObject::Find("Main Camera"))
      service = camera->GetComponent<Service>();
  }
  if (nameTxt)
    nameTxt->onEndEdit = [this](std::string_view text) { FirstFill(text); };
  ShowName(StoredName());
  if (Application::autopilot())
    Invoke("PlayBtnPress", kAutopilotPlay);
}

void Menu::Update() {
  // The host's answer about videos may come after the scene started.
  if (ShopVideoBtn)
    ShopVideoBtn->SetActive(GlobalValue::VideoAppear() == 1);
}

void Menu::ShowName(const std::string& name) {
  const std::string shown = name + crowd_keys::kNameHint;
  if (nameTxt) {
    nameTxt->SetText(shown);
    nameTxt->defaultText = shown;
  } else if (inputtext) {
    inputtext->text = shown;
  }
}

void Menu::FirstFill(std::string_view text) {
  // Ending the edit without typing leaves the name as it was.
  const std::string typed(text);
  // An untouched field still holds name plus hint, so without this comparison the hint would be
  // saved as part of the name.
  if (typed.empty() || (nameTxt && typed == nameTxt->defaultText)) {
    ShowName(StoredName());
    return;
  }
  PlayerPrefs::SetString(crowd_keys::kPlayerName, typed);
  ShowName(typed);
}

void Menu::LoadPlayerName() {
  RandomName1* list = RandomName1::instance.get();
  if (list == nullptr)
    return;
  std::vector<std::string>& names = list->nameLists;
  std::string name;
  if (!names.empty()) {
    // The last entry is drawn only when it is the only one.
    const int index = Random::Range(0, int(names.size()) - 1);
    // With five names the index is 0 to 3.
    name = names[size_t(index)];
    // Erasing the entry from the shared list keeps it from being drawn twice.
    names.erase(names.begin() + index);
  }
  PlayerPrefs::SetString(crowd_keys::kPlayerName, name);
  ShowName(name);
}

void Menu::Left() {
  if (SkinSelector* skins = Selector())
    --skins->index;
}

void Menu::Right() {
  if (SkinSelector* skins = Selector())
    ++skins->index;
}

void Menu::VideoBtn() {
  if (service)
    service->CallVideo(crowd_keys::kBonusVideo);
}

void Menu::PlayBtnPress() {
  // A repeated press ends here once the match is under way, as does the autopilot's delayed one
  // after a manual start.
  if (CrowdManager::matchStarted || CrowdManager::matchEnded)
    return;
  CrowdManager* match = manager ? manager.get() : CrowdManager::instance.get();
  if (match == nullptr)
    return;
  // StoredName falls back to the default name, so group 0 gets one even if nothing was ever
  // stored.
  if (!match->groups.empty() && match->groups[0])
    match->groups[0]->LeaderName = StoredName();
  if (uiManager)
    uiManager->ShowOnly(uiManager->ingamePanel);
  match->StartGame();
}

}  // namespace sg
