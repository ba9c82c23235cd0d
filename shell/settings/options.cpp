/*
 * Runs the options panel. Button presses arrive by the names exposed in the constructor; the
 * switch handlers flip their pair of buttons and pass the change to OptionsIntro, which stores it,
 * while the language buttons go through LanguageChoice. Start brings the buttons in line with the
 * current state.
 */
#include "shell/settings/options.h"

#include "common/theme.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "shell/routing.h"
#include "shell/service.h"
#include "shell/settings/language_choice.h"
#include "shell/settings/options_intro.h"

namespace sg {

Options::Options() {
  // AddOptionsPanel binds its buttons to these strings, so a name changed here must change there
  // as well.
  Expose("OffAllSound", [this] { OffAllSound(); });
  Expose("OnAllSound", [this] { OnAllSound(); });
  Expose("OffVibration", [this] { OffVibration(); });
  Expose("OnVibration", [this] { OnVibration(); });
  Expose("OpenOption", [this] { OpenOption(); });
  Expose("CloseOptionsPanel", [this] { CloseOptionsPanel(); });
  Expose("ToHome", [this] { ToHome(); });
  Expose("ChooseChinese", [this] { ChooseChinese(); });
  Expose("ChooseEnglish", [this] { ChooseEnglish(); });
}

// Either reference may be empty; that half is then skipped.
void Options::Show(const Ref<GameObject>& shown, const Ref<GameObject>& hidden) {
  if (GameObject* s = shown.get())
    s->SetActive(true);
  if (GameObject* h = hidden.get())
    h->SetActive(false);
}

void Options::Play(const ClipPtr& clip) {
  if (AudioSource* source = Source.get(); source != nullptr && clip)
    source->PlayOneShot(clip);
}

void Options::Start() {
  // A source assigned by the scene builder is kept; the lookup is only for an Options that was
  // given none.
  if (!Source)
    Source = gameObject().GetComponent<AudioSource>();
  const OptionsIntro* settings = OptionsIntro::Instance.get();
  // The live settings object takes precedence over the stored value. With neither, the default 0
  // means the switch is on.
  const int audio = settings ? settings->AudioCheck : PlayerPrefs::GetInt("AudioCheck", 0);
  const int vibration =
      settings ? settings->VibrationCheck : PlayerPrefs::GetInt("VibrationCheck", 0);
  if (audio == 0)
    Show(SoundButtonOn, SoundButtonOff);
  if (audio == 1)
    Show(SoundButtonOff, SoundButtonOn);
  if (vibration == 0)
    Show(VButtonOn, VButtonOff);
  if (vibration == 1)
    Show(VButtonOff, VButtonOn);
  ShowLanguage();
}

void Options::ShowLanguage() {
  const std::string current = LanguageChoice::Current();
  auto mark = [](const Ref<GameObject>& button, bool chosen) {
    if (Image* image = button ? button->GetComponent<Image>() : nullptr)
      image->color = chosen ? theme::kMint : theme::kGrey;
  };
  // Every stored name except "English" marks the Chinese button: with "Turkish" stored, Chinese
  // turns mint and English grey.
  mark(ChineseButton, current != LanguageChoice::kEnglish);
  mark(EnglishButton, current == LanguageChoice::kEnglish);
}

void Options::Choose(const char* language) {
  // Storing comes first, since ShowLanguage reads the stored name to decide which button to mark.
  LanguageChoice::Choose(language);
  ShowLanguage();
  Play(ButtonSound);
  Haptics::Selection();
}

void Options::ChooseChinese() {
  Choose(LanguageChoice::kChinese);
}

void Options::ChooseEnglish() {
  Choose(LanguageChoice::kEnglish);
}

void Options::OffAllSound() {
  Show(SoundButtonOff, SoundButtonOn);
  if (OptionsIntro* settings = OptionsIntro::Instance.get())
    settings->OffAllSound();
  // No click is played here: with a settings object the listener volume is already 0.
  Haptics::Selection();
}

void Options::OnAllSound() {
  Show(SoundButtonOn, SoundButtonOff);
  // The volume has to be back at 1 before the click below, or the click would be silent.
  if (OptionsIntro* settings = OptionsIntro::Instance.get())
    settings->OnAllSound();
  Play(ButtonSound);
  Haptics::Selection();
}

void Options::OffVibration() {
  Show(VButtonOff, VButtonOn);
  Play(ButtonSound);
  if (OptionsIntro* settings = OptionsIntro::Instance.get())
    settings->OffVibration();
}

void Options::OnVibration() {
  Show(VButtonOn, VButtonOff);
  Play(ButtonSound);
  // The settings give the one selection feedback that confirms vibration is back.
  if (OptionsIntro* settings = OptionsIntro::Instance.get())
    settings->OnVibration();
}

void Options::OpenOption() {
  if (GameObject* panel = OptionsPanel.get())
    panel->SetActive(true);
  Play(ButtonSound);
  Play(OpenOptionsSound);
  Haptics::Selection();
}

void Options::CloseOptionsPanel() {
  if (GameObject* panel = OptionsPanel.get())
    panel->SetActive(false);
  Play(ButtonBackSound);
  Haptics::Selection();
}

void Options::ToHome() {
  Service* bridge = nullptr;
  // The bridge on "Main Camera" is preferred; the most recently started one is the fallback, and
  // it may be null.
  if (GameObject* camera = GameObject::Find("Main Camera"))
    bridge = camera->GetComponent<Service>();
  Routing::ReturnToHubByLayout(bridge != nullptr ? bridge : Service::instance.get());
}

}  // namespace sg
