#include "party/minigames/bomber/scenes/bomber_scene.h"

#include <algorithm>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/minigames/bomber/arena/bomber_arena.h"
#include "party/minigames/bomber/bomb_game_controller.h"
#include "party/minigames/bomber/bomb_player.h"
#include "party/minigames/bomber/scenes/arena_builder.h"
#include "party/minigames/bomber/scenes/bomb_prefabs.h"
#include "party/minigames/bomber/scenes/bomber_builder.h"
#include "party/minigames/bomber/scenes/bomber_sprites.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"

namespace sg {

namespace {

constexpr float kAspect = 16.0f / 9.0f;  // the landscape screen
constexpr float kMargin = 0.35f;         // world units around the walls

// The arena fills the screen's height in the middle; the corners' sticks sit in the free bands
// left and right of it, so no control covers the floor.
void FrameArena(GameObject* camera) {
  camera->transform().SetPosition({0, 0, -10});
  auto* view = camera->GetComponent<Camera>();
  view->orthographic = true;
  const float half = bomber_arena::kCells * bomber_arena::kTile / 2 + bomber_scene::kWallThickness;
  view->orthographicSize = half + kMargin;
  (void)kAspect;
}

}  // namespace

void BuildBomberScene() {
  Physics2D::SetGravity({0, 0});
  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kBomber);
  spec.background = bomber_scene::kBackdrop;
  spec.music = GameClips::Get(clip_names::kMusicParty);
  MatchScene scene = BuildMatchScene(spec);
  auto* game = scene.camera->AddComponent<BombGameController>();
  game->match = scene.match;
  game->Hazards = bomber_scene::GroupPrefabs(scene.camera->GetComponent<AudioSource>());
  game->hazard0 = 0;  // the cross spares every start tile
  game->SpawnPosition = {0, 0};
  game->spawnWait = 3.0f;
  game->startWait = 1.0f;
  game->waveWait = 0.3f;

  bomber_scene::BuildArena();
  FrameArena(scene.camera);

  ParticipantMakers makers;
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    BombPlayer* bomber =
        bomber_scene::BuildBomber(parent, slot, *game, corner.joystick, /*human=*/true);
    bomber->autopilot = Application::autopilot();
    return &bomber->gameObject();
  };
  // No makers.bot: the human object plays its bot (`IsAIPlayer`).
  BuildParticipants(scene, makers);
}

}  // namespace sg
