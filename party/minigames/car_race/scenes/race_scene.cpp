/*
 * Assembles a playable race from one track's data. The centre line is computed first, because the
 * walls, triggers, scenery, start spots and camera framing are derived from it. The generic match
 * scene comes next, and the race's controller, places and HUD framing are added to its camera.
 * Participants are built last, through two callbacks that put each car on its start spot and
 * connect it to these shared components.
 */
#include "party/minigames/car_race/scenes/race_scene.h"

#include <algorithm>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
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
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg {

namespace {

constexpr float kKerbs = 0.35f;  // the kerbs and the wall beyond the asphalt, world units

}  // namespace

void BuildRaceScene(const TrackData& track) {
  // The track is seen from above, so gravity along y would drag the cars down the screen.
  Physics2D::SetGravity({0, 0});
  const TrackPath path = TrackPath::Build(track);

  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kCarRace);
  spec.background = track.grass;
  spec.music = GameClips::Get(clip_names::kMusicRace);
  MatchScene scene = BuildMatchScene(spec);
  auto* race = scene.camera->AddComponent<RaceGameController>();
  race->match = scene.match;
  race->Explosion = race_scene::ExplosionPrefab();

  const race_scene::BuiltTrack built = race_scene::BuildTrack(track, path);
  race_scene::BuildScenery(built.root, track, path);
  // No HUD element over the asphalt: the camera frames the track clear of the title band and of
  // the corners of the humans taking part, for whatever the window's shape.
  auto* framing = scene.camera->AddComponent<HudSafeCamera>();
  // The centre line's points with a margin around them stand for the whole track: at the default
  // width of 2.6 the margin is 1.3 + 0.35 = 1.65.
  framing->area = {path.points(), track.width / 2 + kKerbs};
  auto* places = scene.camera->AddComponent<RacePlaces>();
  places->race = race;
  if (GameObject* result = scene.match->GameOverPanel.get())
    race->ResultBoard = race_scene::BuildResultBoard(result, *scene.match);

  // Only a stored 1 means elimination; a missing key reads as 0 and gives the other mode.
  const bool elimination = PlayerPrefs::GetInt(party_keys::kGameMode, 0) == 1;
  const race_scene::RaceTitle title =
      race_scene::BuildRaceTitle(scene.canvas, track.title, elimination);
  places->ClockText = title.clock;
  framing->hud.emplace_back(title.band->GetComponent<RectTransform>());

  // Both makers capture this function's locals by reference, so they must not be kept or called
  // after it returns.
  ParticipantMakers cars;
  cars.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    // The slot indexes the four start spots directly, so it has to stay within 0 to 3.
    RaceCar* car =
        race_scene::BuildHumanCar(&parent, slot, built.starts[size_t(slot)], track.car, *race);
    car->LapsText = race_scene::AddLapsLabel(corner, slot);
    places->PlaceText[size_t(slot)] = race_scene::AddPlaceLabel(corner, slot);
    // Each human's corner joins the title band in the list of areas the camera keeps clear. Bots
    // have no corner and add nothing here.
    framing->hud.emplace_back(corner.root->GetComponent<RectTransform>());
    // The car reads its steering through `stick` in both cases. The autopilot sits on the car
    // itself and follows the waypoints, while a player's stick sits on the HUD corner and needs
    // the slot and the knob.
    if (Application::autopilot()) {
      auto* pilot = car->gameObject().AddComponent<AutopilotStick>();
      pilot->Path = built.path;
      pilot->car = car;
      car->stick = pilot;
    } else {
      auto* stick = corner.root->AddComponent<PlayerStick>();
      stick->player = slot;
      stick->knob = corner.knob;
      car->stick = stick;
    }
    return &car->gameObject();
  };
  cars.bot = [&](GameObject& parent, int slot) {
    return &race_scene::BuildBotCar(&parent, slot, built.starts[size_t(slot)], track.car, *race,
                                    built.path)
                ->gameObject();
  };
  // This runs last because the makers use `places`, `framing` and `built`, which must be filled in
  // by then.
  BuildParticipants(scene, cars);
}

}  // namespace sg
