/*
 * Puts the match scene together and wires its parts to the controller. The shared match scene
 * comes first, as it supplies the camera, canvas and match; the arena follows, and its launch
 * points, walls and goal lines go to the controller. The cars come last because they need both the
 * arena's tracks and the controller. The controller lives on the camera object, where a ball looks
 * for it when it starts.
 */
#include "party/minigames/bumper_cars/scenes/bumper_scene.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/minigames/bumper_cars/arenas/bumper_arena.h"
#include "party/minigames/bumper_cars/ball_playerscript.h"
#include "party/minigames/bumper_cars/bumper_car_game_controller.h"
#include "party/minigames/bumper_cars/scenes/arena_builder.h"
#include "party/minigames/bumper_cars/scenes/bumper_car_builder.h"
#include "party/minigames/bumper_cars/scenes/bumper_hud.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"
#include "platform/ui/text.h"

namespace sg {

namespace {
constexpr float kFrameMargin = 0.2f;  // world units beyond the goal mouths

void FrameArena(GameObject* camera, const BumperArena& arena) {
  camera->transform().SetPosition({0, 0, -10});
  auto* view = camera->GetComponent<Camera>();
  view->orthographic = true;
  // An orthographic size is half the height of the view, so it is measured from the centre: half,
  // then the 0.7 depth of the goal mouths, then the margin. A half of 4 gives 4.9.
  view->orthographicSize = arena.half + 0.7f + kFrameMargin;
}
}  // namespace

void BuildBumperScene() {
  // The arena is seen from above, so nothing may be pulled down the screen.
  Physics2D::SetGravity({0, 0});
  const BumperArena& arena = BumperArenaData();

  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kBumperCars);
  spec.background = arena.grass;
  spec.music = GameClips::Get(clip_names::kMusicParty);
  MatchScene scene = BuildMatchScene(spec);
  auto* game = scene.camera->AddComponent<BumperCarGameController>();
  game->match = scene.match;
  FrameArena(scene.camera, arena);

  const bumper_scene::BuiltArena built = bumper_scene::BuildArena(arena);
  game->explosion = bumper_scene::ExplosionPrefab();
  game->ball = bumper_scene::BallPrefab(arena);
  game->BallParent = built.balls;
  for (GameObject* point : built.launchPoints)
    game->BallTransform.emplace_back(point);
  for (int side = 0; side < 4; ++side) {
    game->WallLines[size_t(side)] = built.walls[size_t(side)];
    // PlayerLines has an order of its own, given by GoalLineIndex, while the walls and labels are
    // indexed by side. Using side directly here could tie a line to the wrong player.
    game->PlayerLines[size_t(BumperCarGameController::GoalLineIndex(side))] =
        built.goalLines[size_t(side)];
    // Appended in side order, so the loop has to run from 0 up for the entries to follow the
    // colours.
    game->Colliders.emplace_back(built.goalLines[size_t(side)]);
    game->CountText[size_t(side)] = bumper_scene::AddLivesLabel(scene.canvas, side);
  }
  bumper_scene::AddTitle(scene.canvas);

  // No makers.bot: a bot is the same car with `IsAIPlayer` set before it starts.
  ParticipantMakers cars;
  // Captures this function's locals by reference, so it may be called only before BuildBumperScene
  // returns, as during BuildParticipants below.
  cars.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    BallPlayerscript* car =
        bumper_scene::BuildCar(&parent, slot, arena, built, *game, Application::autopilot());
    bumper_scene::MakeCornerButton(corner, slot, *car);
    return &car->gameObject();
  };
  BuildParticipants(scene, cars);
  // Players' cars carry a star; the bots' do not.
  scene.match->onBotEnabled = [](int, GameObject& bot) {
    // If the star is not found there is nothing to hide and the bot is left as it is.
    if (Transform* star = bot.transform().Find("CarObject/Star"))
      star->gameObject().SetActive(false);
  };
}

}  // namespace sg
