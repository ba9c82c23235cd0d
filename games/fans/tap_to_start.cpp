#include "games/fans/tap_to_start.h"

#include <algorithm>

#include "common/random_name1.h"
#include "games/fans/ai_manager.h"
#include "games/fans/fans_keys.h"
#include "games/fans/fs_global.h"
#include "games/fans/time_behaviour.h"
#include "games/fans/winner.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/prefs/pref_store.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/global_value.h"

namespace sg {

namespace {
constexpr float kLogoSeconds = 1;
// The logo slides off to the right, past the edge of the reference screen.
constexpr float kLogoAway = 1200;

void Show(const Ref<GameObject>& object, bool shown) {
  if (object)
    object->SetActive(shown);
}
}  // namespace

TapToStart::TapToStart() {
  Expose("StartGame", [this] { StartGame(); });
  Expose("LoadPlayerName", [this] { LoadPlayerName(); });
}

void TapToStart::Start() {
  Time::SetTimeScale(1);
  ShowName(PlayerPrefs::GetString(fans_keys::kName, fans_keys::kStartScreenName));
  if (Application::autopilot())
    Invoke("StartGame", kAutopilotTap);
}

void TapToStart::Update() {
  // The host's answer about videos may come after the scene started.
  if (!done)
    Show(videoreward, GlobalValue::VideoAppear() == 1);
}

std::string TapToStart::ShownName() const {
  if (nameField)
    return nameField->text();
  return inputname ? inputname->text : std::string();
}

void TapToStart::ShowName(const std::string& name) {
  if (nameField)
    nameField->SetText(name);
  else if (inputname)
    inputname->text = name;
}

void TapToStart::LoadPlayerName() {
  RandomName1* list = RandomName1::instance.get();
  if (list == nullptr)
    return;
  std::vector<std::string>& names = list->nameLists;
  // An empty list has no name to give: the name becomes empty.
  if (names.empty()) {
    ShowName({});
    return;
  }
  // The last entry is drawn only when it is the only one.
  const int index = Random::Range(0, int(names.size()) - 1);
  const std::string name = names[size_t(index)];
  names.erase(names.begin() + index);
  ShowName(name);
}

void TapToStart::StartGame() {
  if (done)
    return;
  done = true;
  Winner::isgameover = false;
  TimeBehaviour::isTime = true;
  Show(mjoystick, true);
  Show(back, false);
  playername = ShownName();
  if (aimanager)
    aimanager->SetEnabled(true);
  StartCoroutine(Opening());
  Show(startButton, false);
  Show(videoreward, false);
  Show(namePanel, false);
  PlayerPrefs::SetString(fans_keys::kName, playername);
  PlayerPrefs::SetInt(fans_keys::kHaveName, 1);
}

Routine TapToStart::Opening() {
  FSGlobal::gamestart = true;
  Show(timer, true);
  Show(elimination, true);
  Show(first, true);
  Show(second, true);
  Show(third, true);
  // The logo slides away over a second of real time, then goes.
  const float start = Time::realtimeSinceStartup();
  RectTransform* rect = logo ? logo->GetComponent<RectTransform>() : nullptr;
  const float from = rect != nullptr ? rect->anchoredPosition.x : 0;
  for (;;) {
    const float t = std::min(1.0f, (Time::realtimeSinceStartup() - start) / kLogoSeconds);
    if (!logo)
      co_return;
    if (rect != nullptr)
      rect->anchoredPosition.x = Lerp(from, kLogoAway, Tween::Apply(Ease::kInOutQuad, t));
    if (t >= 1)
      break;
    co_await NextFrame{};
  }
  Destroy(logo.get());
}

}  // namespace sg
