#include "party/framework/scenes/match_scene_builder.h"

#include "common/ui_kit.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/screen/screen.h"
#include "shell/ads/show_ads.h"
#include "shell/service.h"
#include "shell/settings/scenes/options_panel.h"
#include "shell/settings/scenes/settings_object.h"

namespace sg {

namespace {

constexpr Vec2 kReference{1920, 1080};  // the landscape screen every mini-game lays out on
constexpr int kOverlayOrder = 10;       // above any HUD canvas of the game

GameObject* AddMusic(const MatchSceneSpec& spec) {
  GameObject* music = GameObject::Create("BGMusic");
  if (!spec.music)
    return music;
  auto* source = music->AddComponent<AudioSource>();
  source->clip = spec.music;
  source->loop = true;
  source->playOnAwake = true;
  source->SetVolume(spec.musicVolume);
  return music;
}

}  // namespace

MatchSceneSpec MatchSceneSpec::ForGame(MiniGame game) {
  const MiniGameInfo& row = PartyMiniGames::Info(game);
  MatchSceneSpec spec;
  spec.rules.kind = row.kind;
  spec.rules.neverInTournament = row.table == TableKind::kNone;
  if (!spec.rules.neverInTournament)
    spec.rules.tableScene = std::string(PartyMiniGames::TableScene(row.table));
  spec.rules.openMapOnMenu = row.mapPanel;
  return spec;
}

MatchScene BuildMatchScene(const MatchSceneSpec& spec) {
  MatchScene scene;
  // 1. The screen and the settings that survive scene loads.
  Screen::SetOrientation(ScreenOrientation::kLandscapeLeft);
  AddSettingsObject();

  // 2. "Main Camera": the host bridge first (it resets the time scale), then the ads the match
  // asks for and the audio source the match plays on, then the match itself.
  scene.camera = ui::MakeMainCamera(spec.background);
  scene.camera->AddComponent<Service>();
  scene.camera->AddComponent<ShowAds>();
  scene.camera->AddComponent<AudioSource>();
  scene.match = scene.camera->AddComponent<PartyMatch>();
  PartyMatch& match = *scene.match;
  match.rules = spec.rules;
  match.SoundGo = spec.startSound ? spec.startSound : Clips::Get(clip_names::kCountdownReady);
  match.TimerSound = spec.timerSound ? spec.timerSound : Clips::Get(clip_names::kTimerWarning);
  match.ButtonSound = Clips::Get(clip_names::kButtonClick);

  // 3. The game's HUD canvas and the music the end of the match silences.
  scene.canvas = ui::MakeCanvas("Canvas", kReference);
  match.BGMusic = AddMusic(spec);

  // 4. What every match shows over the game: the countdown, the result screen and its options,
  //    and the pause panel (Escape or a gamepad's Start).
  scene.overlay = ui::MakeCanvas("MatchCanvas", kReference, kOverlayOrder);
  party_ui::BuildStartBanner(scene.overlay, match);
  GameObject* result = party_ui::BuildResultScreen(scene.overlay, match);
  AddOptionsPanel(result);
  party_ui::BuildPausePanel(scene.overlay, match);
  return scene;
}

}  // namespace sg
