/*
 * Builds the gear button and the options window, and binds each button to an Options method by
 * name. The builder also fills in the object references that Options later shows, hides or
 * colours. Everything hangs below one root, and only the panel part of it is switched on and off.
 */
#include "shell/settings/scenes/options_panel.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/ui/modal_panel.h"
#include "shell/settings/options.h"

namespace sg {

namespace {

constexpr Color kOnColor = theme::kMint;
constexpr Color kOffColor = theme::kGrey;

// One switch row: a caption and the two state buttons in the same place.
void AddSwitchRow(GameObject* window, Options* options, const char* name, const char* caption,
                  float y, Ref<GameObject>& onButton, Ref<GameObject>& offButton,
                  const char* onIcon, const char* offIcon, const char* turnOff,
                  const char* turnOn) {
  ui::MakeText(window, std::string(name) + "Caption", ui::Box::Centre({-170, y}, {360, 120}),
               caption, 54, theme::kInk, TextAnchor::kMiddleLeft);
  // Both buttons occupy this one box, so only one of them may be active at a time. The row starts
  // as "on", and Options::Start corrects it from the saved state.
  const ui::Box box = ui::Box::Centre({200, y}, {280, 120});
  Button* on =
      ui::MakeButton(window, std::string(name) + "ButtonOn", box, "开 ON", kOnColor, 44, onIcon);
  // The bindings are crossed on purpose: a button displays the present state, and pressing it
  // leaves that state.
  on->Bind(options, turnOff);
  Button* off = ui::MakeButton(window, std::string(name) + "ButtonOff", box, "关 OFF", kOffColor,
                               44, offIcon);
  off->Bind(options, turnOn);
  off->gameObject().SetActive(false);
  // These references are fields of Options; filling them here is what lets its handlers swap the
  // two buttons.
  onButton = &on->gameObject();
  offButton = &off->gameObject();
}

}  // namespace

Options* AddOptionsPanel(GameObject* canvas, const OptionsPanelLayout& layout) {
  GameObject* root = ui::MakeRect(canvas, "Options", ui::Box::Fill());
  auto* source = root->AddComponent<AudioSource>();
  // Options sits on the root and not on the panel, so that it stays active while the panel is
  // closed and the gear can reach it.
  auto* options = root->AddComponent<Options>();
  options->Source = source;
  options->ButtonSound = Clips::Get(clip_names::kButtonClick);
  options->ButtonBackSound = Clips::Get(clip_names::kBackClick);
  options->OpenOptionsSound = Clips::Get(clip_names::kPanelOpen);

  const Vec2 gear{layout.gearSize, layout.gearSize};
  ui::MakeButton(root, "OptionsButton", ui::Box::At(layout.gearAnchor, layout.gearPosition, gear),
                 "", theme::kInk.WithAlpha(0.55f), 40, "gear")
      ->Bind(options, "OpenOption");

  GameObject* panel = ui::MakeRect(root, "OptionsPanel", ui::Box::Fill());
  options->OptionsPanel = panel;
  ui::MakeImage(panel, "Shade", ui::Box::Fill(), theme::kShade, Sprite::Rect());
  // The Home row accounts for the extra 220 units of height.
  const float height = layout.homeButton ? 920 : 700;
  Image* window = ui::MakeImage(panel, "Window", ui::Box::Centre({0, 0}, {840, height}),
                                theme::kPaper, Sprite::Rounded(0.12f));
  window->outlineColor = theme::kAccent;
  window->outlineWidth = 8;
  GameObject* w = &window->gameObject();
  // Rows are placed down from the top edge, so they keep their spacing at either height. With
  // Home, top is 460, the sound row lies at y 210 and Home at -300; without it, top is 350 and the
  // language row, the last one, lies at -220.
  const float top = height / 2;
  ui::MakeText(w, "Title", ui::Box::Centre({0, top - 90}, {600, 110}), "设置 Settings", 66,
               theme::kInk)
      ->bold = true;
  Button* close = ui::MakeButton(w, "CloseButton", ui::Box::Centre({340, top - 80}, {110, 110}), "",
                                 theme::kPink, 40, "close");
  close->Bind(options, "CloseOptionsPanel");
  panel->AddComponent<ModalPanel>()->closeButton = close;

  // The name prefixes produce objects called "SoundButtonOn", "VButtonOff" and so on.
  AddSwitchRow(w, options, "Sound", "声音 Sound", top - 250, options->SoundButtonOn,
               options->SoundButtonOff, "speaker", "mute", "OffAllSound", "OnAllSound");
  AddSwitchRow(w, options, "V", "振动 Vibration", top - 410, options->VButtonOn,
               options->VButtonOff, "check", "close", "OffVibration", "OnVibration");
  ui::MakeText(w, "LanguageCaption", ui::Box::Centre({-170, top - 570}, {360, 120}),
               "语言 Language", 54, theme::kInk, TextAnchor::kMiddleLeft);
  // The two language buttons sit side by side: this one spans x 10 to 200 and the English one 210
  // to 380, inside the window's half width of 420.
  Button* chinese =
      ui::MakeButton(w, "ChooseChinese", ui::Box::Centre({105, top - 570}, {190, 120}), "简体中文",
                     theme::kGrey, 40);
  chinese->Bind(options, "ChooseChinese");
  Button* english =
      ui::MakeButton(w, "ChooseEnglish", ui::Box::Centre({295, top - 570}, {170, 120}), "English",
                     theme::kGrey, 40);
  english->Bind(options, "ChooseEnglish");
  // Both buttons are built grey; ShowLanguage colours the chosen one through these references.
  options->ChineseButton = &chinese->gameObject();
  options->EnglishButton = &english->gameObject();
  if (layout.homeButton) {
    ui::MakeButton(w, "HomeButton", ui::Box::Centre({0, top - 760}, {520, 130}), "主页 Home",
                   theme::kAccent, 52, "home")
        ->Bind(options, "ToHome");
  }
  // The panel starts closed. The gear is a child of the root, so it stays visible.
  panel->SetActive(false);
  return options;
}

}  // namespace sg
