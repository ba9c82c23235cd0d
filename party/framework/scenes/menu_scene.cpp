#include "party/framework/scenes/menu_scene.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/help_panel.h"
#include "party/framework/menu_controller.h"
#include "party/framework/scenes/menu_scene_parts.h"
#include "party/framework/tournament/scenes/tournament_setup_screens.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/screen/screen.h"
#include "shell/ads/show_ads.h"
#include "shell/service.h"
#include "shell/settings/scenes/options_panel.h"
#include "shell/settings/scenes/settings_object.h"

namespace sg {

void BuildMenuScene() {
  Screen::SetOrientation(ScreenOrientation::kLandscapeLeft);
  // The bridge on "Main Camera" receives the back key (back to the hub) and the unlock videos.
  GameObject* camera = ui::MakeMainCamera(theme::kNight);
  camera->AddComponent<Service>();
  camera->AddComponent<ShowAds>();
  auto* source = camera->AddComponent<AudioSource>();
  auto* menu = camera->AddComponent<MenuController>();
  menu->Source = source;
  menu->ButtonSound = Clips::Get(clip_names::kButtonClick);
  menu->ButtonBack = Clips::Get(clip_names::kBackClick);
  menu->LockSound = Clips::Get(clip_names::kUnlock);
  auto* help = camera->AddComponent<HelpPanel>();
  help->Source = source;
  help->ButtonSound = Clips::Get(clip_names::kPanelOpen);
  help->ButtonBack = Clips::Get(clip_names::kBackClick);

  GameObject* canvas = ui::MakeCanvas("Canvas", {1920, 1080});
  ui::MakeImage(canvas, "Background", ui::Box::Fill(), theme::kNight, Sprite::Rect());
  menu->Cam = {menu_scene::BuildGameList(canvas, *menu, *help),
               menu_scene::BuildPlayerCount(canvas, *menu),
               menu_scene::BuildRunMaps(canvas, *menu),
               menu_scene::BuildTankMaps(canvas, *menu),
               menu_scene::BuildRaceMaps(canvas, *menu),
               menu_scene::BuildTournamentKinds(canvas, *menu)};
  menu_scene::BuildTournamentSetUps(canvas, *menu);
  tournament_scene::FillSetUpScreens(*menu);
  // The settings, beside the help button; the settings object normally comes from the title.
  // Built before the modal questions, so that their shade covers the gear too.
  AddSettingsObject();
  OptionsPanelLayout options;
  options.gearPosition = {-370, -75};
  options.gearSize = 100;
  AddOptionsPanel(canvas, options);
  menu_scene::BuildBotsQuestion(canvas, *menu);
  menu_scene::BuildHelp(canvas, *help);
}

}  // namespace sg
