/*
 * Assembles the whole match, from gravity and layers through the shared match scene to the game's
 * controller, arena, health bars and ninjas. The controller sits on the camera object and is the
 * hub: it receives the match, the box template, the spawn points and the clock. The participants
 * come last, because making a ninja needs both the controller and the finished bars.
 */
#include "party/minigames/ninja/scenes/ninja_scene.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/minigames/ninja/ninja_game_controller.h"
#include "party/minigames/ninja/ninja_script.h"
#include "party/minigames/ninja/ninja_tags.h"
#include "party/minigames/ninja/scenes/arena_builder.h"
#include "party/minigames/ninja/scenes/ninja_builder.h"
#include "party/minigames/ninja/scenes/ninja_hud.h"
#include "party/minigames/ninja/scenes/ninja_prefabs.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/physics3d/physics.h"
#include "platform/ui/text.h"

namespace sg {

namespace {
constexpr Color kBackdrop = Color::Rgb8(58, 44, 40);  // around the room
}  // namespace

void BuildNinjaScene() {
  Physics::SetGravity({0, -9.81f, 0});
  ninja_tags::DefineLayers();
  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kNinja);
  spec.rules.resetTimeScale = true;
  spec.background = kBackdrop;
  spec.music = GameClips::Get(clip_names::kMusicParty);
  MatchScene scene = BuildMatchScene(spec);
  auto* game = scene.camera->AddComponent<NinjaGameController>();
  game->match = scene.match;
  game->SpawnSound = GameClips::Get(clip_names::kPowerUp);
  game->Source = scene.camera->GetComponent<AudioSource>();
  game->RocketBox = ninja_scene::BoxPrefab(*game);
  game->SpawnPosition = ninja_scene::BuildArena();
  ninja_scene::FrameArena(*scene.camera);

  const ninja_scene::NinjaHud hud = ninja_scene::BuildHud(scene.canvas);
  // The controller gets the whole line of every slot, to show those taking part. The fill inside
  // it goes to the ninja itself, further down.
  for (int slot = 0; slot < 4; ++slot)
    game->HealthLine[size_t(slot)] = hud.healthLines[size_t(slot)];
  game->ClockLabel = hud.clock;

  ParticipantMakers makers;
  // Captures `game` and `hud` by reference, and both are locals of this function, so the maker
  // must not be called after it returns.
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    NinjaScript* ninja = ninja_scene::BuildNinja(parent, slot, *game, corner.joystick);
    ninja->autopilot = Application::autopilot();
    // Set per ninja made, so the bar of a slot without a ninja stays unattached.
    ninja->HealthBar = hud.healthBars[size_t(slot)];
    return &ninja->gameObject();
  };
  // No makers.bot: the human object plays its bot (`IsAIPlayer`).
  BuildParticipants(scene, makers);
}

}  // namespace sg
