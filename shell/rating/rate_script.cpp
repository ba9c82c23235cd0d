/*
 * Decides at scene start whether the rating prompt appears, and in which wording, from two stored
 * integers. Start reads both; each of the three answers then writes RateCount, plays a sound,
 * gives haptic feedback and hides the panel. Later stores 1 and the other two store 3, so the next
 * Start stays silent unless something else has set RateCount to 2.
 */
#include "shell/rating/rate_script.h"

#include "platform/prefs/pref_store.h"
#include "shell/settings/options_intro.h"

namespace sg {

namespace {
void ShowAll(const std::vector<Ref<GameObject>>& objects) {
  for (const Ref<GameObject>& o : objects) {
    if (GameObject* go = o.get())
      go->SetActive(true);
  }
}
void Show(const Ref<GameObject>& object, bool visible) {
  if (GameObject* go = object.get())
    go->SetActive(visible);
}
}  // namespace

RateScript::RateScript() {
  Expose("Later", [this] { Later(); });
  Expose("RateNow", [this] { RateNow(); });
  Expose("NoThanks", [this] { NoThanks(); });
}

void RateScript::Play(const ClipPtr& clip) {
  if (AudioSource* source = Source.get(); source != nullptr && clip)
    source->PlayOneShot(clip);
}

void RateScript::Close() {
  Show(Panel, false);
}

void RateScript::Start() {
  if (!Source)
    Source = gameObject().GetComponent<AudioSource>();
  RateCount = PlayerPrefs::GetInt("RateCount", 0);
  RandomCount = PlayerPrefs::GetInt("RandomCount", 0);
  if (RateCount != 2)
    return;
  // The first showing is recorded at once, before any answer, so a prompt left unanswered still
  // gets Text2 and NoButton next time.
  if (RandomCount == 0) {
    ShowAll(Text1);
    PlayerPrefs::SetInt("RandomCount", 1);
    Show(LaterButton, true);
  } else if (RandomCount == 1) {
    ShowAll(Text2);
    Show(NoButton, true);
  }
  Show(Panel, true);
  Play(OpenPanelSound);
}

void RateScript::Later() {
  PlayerPrefs::SetInt("RateCount", 1);
  PlayerPrefs::Save();
  Play(ButtonBack);
  Haptics::Selection();
  Close();
}

void RateScript::RateNow() {
  PlayerPrefs::SetInt("RateCount", 3);
  Play(ButtonSound);
  Haptics::Selection();
  Close();
}

void RateScript::NoThanks() {
  Play(ButtonBack);
  PlayerPrefs::SetInt("RateCount", 3);
  Haptics::Selection();
  Close();
}

}  // namespace sg
