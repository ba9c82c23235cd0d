/*
 * Puts the sumo scene together: physics and the data tables first, then the shared match scene,
 * the controller on its camera, the arena, the title and the wrestlers. The controller and its
 * ring are set before the participants are built, because each wrestler is handed the controller.
 * One tuning table feeds both the arena and the wrestlers, which keeps the fall trigger matched to
 * their size. The maker captures locals by reference and must not be called once BuildSumoScene
 * has returned.
 */
#include "party/minigames/sumo/scenes/sumo_scene.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/framework/scenes/party_ui.h"
#include "party/minigames/sumo/arenas/sumo_arena.h"
#include "party/minigames/sumo/scenes/arena_builder.h"
#include "party/minigames/sumo/scenes/wrestler_builder.h"
#include "party/minigames/sumo/sumo_game_controller.h"
#include "party/minigames/sumo/sumo_player.h"
#include "party/minigames/sumo/sumo_ring.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"
#include "platform/ui/text.h"

namespace sg {

namespace {

constexpr Color kWater = Color::Rgb8(64, 156, 214);
// The platform fills 80 % of the screen's height; the corners stay beside it in the water.
constexpr float kPlatformShare = 0.8f;

void FrameArena(GameObject* camera, const SumoArena& arena) {
  camera->transform().SetPosition({0, 0, -10});
  auto* view = camera->GetComponent<Camera>();
  view->orthographic = true;
  // The orthographic size is half the visible height: 5 / 0.8 = 6.25. The screen then shows 12.5
  // units from top to bottom, of which the platform takes 10.
  view->orthographicSize = arena.platformRadius / kPlatformShare;
}

void BuildTitle(GameObject* canvas) {
  Text* title = party_ui::Label(canvas, "SumoTitle", ui::Box::At({0.5f, 1}, {0, -36}, {900, 56}),
                                "相扑 · 把对手推下擂台", "Sumo · push them into the water", 34,
                                theme::kPaper);
  title->outlineColor = theme::kInk;
}

}  // namespace

void BuildSumoScene() {
  // Seen from above, the world's y runs across the floor, so gravity would pull bodies down the
  // screen. The setting belongs to the physics world rather than the scene, so it is set here even
  // though it is zero.
  Physics2D::SetGravity({0, 0});
  const SumoArena& arena = SumoArenaTable();
  const WrestlerTuning& tuning = SumoWrestlerTuning();

  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kSumo);
  spec.background = kWater;
  spec.music = GameClips::Get(clip_names::kMusicParty);
  MatchScene scene = BuildMatchScene(spec);
  auto* game = scene.camera->AddComponent<SumoGameController>();
  game->match = scene.match;
  FrameArena(scene.camera, arena);
  game->ring = sumo_scene::BuildArena(arena, tuning);
  BuildTitle(scene.canvas);

  ParticipantMakers makers;
  // The wrestler comes first because the button keeps a pointer to it.
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    SumoPlayer* wrestler = sumo_scene::BuildWrestler(parent, slot, arena, tuning, *game);
    sumo_scene::MakeCornerButton(corner, slot, *wrestler);
    // The autopilot plays a human with the bots' logic.
    if (Application::autopilot())
      wrestler->IsAIPlayer = true;
    return &wrestler->gameObject();
  };
  // No makers.bot: a bot is the wrestler itself with `IsAIPlayer` set.
  BuildParticipants(scene, makers);
}

}  // namespace sg
