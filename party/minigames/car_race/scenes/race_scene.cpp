#include "party/minigames/car_race/scenes/race_scene.h"

#include <algorithm>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_screen.h"
#include "party/minigames/car_race/ai_car_script.h"
#include "party/minigames/car_race/autopilot_stick.h"
#include "party/minigames/car_race/player_stick.h"
#include "party/minigames/car_race/race_car.h"
#include "party/minigames/car_race/race_game_controller.h"
#include "party/minigames/car_race/race_places.h"
#include "party/minigames/car_race/scenes/race_car_builder.h"
#include "party/minigames/car_race/scenes/race_hud.h"
#include "party/minigames/car_race/scenes/race_result_screen.h"
#include "party/minigames/car_race/scenes/track_builder.h"
#include "party/minigames/car_race/scenes/track_scenery.h"
#include "party/minigames/car_race/tracks/race_tracks.h"
#include "party/minigames/car_race/tracks/track_path.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"
#include "platform/prefs/pref_store.h"
#include "platform/screen/screen.h"
#include "platform/ui/rect_transform.h"
#include "shell/ads/show_ads.h"
#include "shell/service.h"
#include "shell/settings/scenes/options_panel.h"
#include "shell/settings/scenes/settings_object.h"

namespace sg {

namespace {

constexpr float kKerbs = 0.35f;  // the kerbs and the wall beyond the asphalt, world units

GameObject* AddMusic() {
  GameObject* music = GameObject::Create("BGMusic");
  auto* source = music->AddComponent<AudioSource>();
  source->clip = Clips::Get(clip_names::kMusicRace);
  source->loop = true;
  source->playOnAwake = true;
  source->SetVolume(0.5f);
  return music;
}

}  // namespace

void BuildRaceScene(const TrackData& track) {
  Screen::SetOrientation(ScreenOrientation::kLandscapeLeft);
  Physics2D::SetGravity({0, 0});
  const TrackPath path = TrackPath::Build(track);
  AddSettingsObject();

  GameObject* camera = ui::MakeMainCamera(track.grass);
  camera->AddComponent<Service>();
  camera->AddComponent<ShowAds>();
  camera->AddComponent<AudioSource>();
  auto* match = camera->AddComponent<PartyMatch>();
  match->rules.kind = MatchKind::kFinishingOrder;
  match->rules.openMapOnMenu = 4;
  match->SoundGo = Clips::Get(clip_names::kCountdownReady);  // the banner says go at 1.2 s
  match->ButtonSound = Clips::Get(clip_names::kButtonClick);
  auto* race = camera->AddComponent<RaceGameController>();
  race->match = match;
  race->Explosion = race_scene::ExplosionPrefab();

  const race_scene::BuiltTrack built = race_scene::BuildTrack(track, path);
  race_scene::BuildScenery(built.root, track, path);
  // No HUD element over the asphalt: the camera frames the track clear of the title band and of
  // the corners of the humans taking part, for whatever the window's shape.
  auto* framing = camera->AddComponent<HudSafeCamera>();
  framing->area = {path.points(), track.width / 2 + kKerbs};
  auto* places = camera->AddComponent<RacePlaces>();
  places->race = race;

  GameObject* canvas = ui::MakeCanvas("Canvas", {1920, 1080});
  const bool elimination = PlayerPrefs::GetInt(party_keys::kGameMode, 0) == 1;
  const race_scene::RaceTitle title = race_scene::BuildRaceTitle(canvas, track.title, elimination);
  places->ClockText = title.clock;
  framing->hud.emplace_back(title.band->GetComponent<RectTransform>());

  // Humans first, so that the match lists them before the bots.
  GameObject* cars = GameObject::Create("Cars");
  for (int slot = 0; slot < 4; ++slot) {
    RaceCar* car =
        race_scene::BuildHumanCar(cars, slot, built.starts[size_t(slot)], track.car, *race);
    const race_scene::PlayerCorner corner = race_scene::BuildPlayerCorner(canvas, slot);
    car->LapsText = corner.laps;
    places->PlaceText[size_t(slot)] = corner.place;
    framing->hud.emplace_back(corner.joystick->GetComponent<RectTransform>());
    if (Application::autopilot()) {
      auto* pilot = car->gameObject().AddComponent<AutopilotStick>();
      pilot->Path = built.path;
      pilot->car = car;
      car->stick = pilot;
    } else {
      car->stick = corner.joystick->GetComponent<PlayerStick>();
    }
    match->Player[size_t(slot)] = &car->gameObject();
    match->PlayerJoystick[size_t(slot)] = corner.joystick;
  }
  for (int slot = 1; slot < 4; ++slot) {
    AIcarScript* bot = race_scene::BuildBotCar(cars, slot, built.starts[size_t(slot)], track.car,
                                               *race, built.path);
    match->AIPlayer[size_t(slot)] = &bot->gameObject();
  }
  match->BGMusic = AddMusic();

  party_ui::BuildStartBanner(canvas, *match);
  GameObject* result = party_ui::BuildResultScreen(canvas, *match);
  race->ResultBoard = race_scene::BuildResultBoard(result, *match);
  AddOptionsPanel(result);
  party_ui::BuildPausePanel(canvas, *match);
}

std::vector<SceneDefinition> RaceScenes() {
  std::vector<SceneDefinition> scenes;
  for (const TrackData& track : RaceTracks())
    scenes.push_back({track.scene, [&track] { BuildRaceScene(track); }});
  return scenes;
}

}  // namespace sg
