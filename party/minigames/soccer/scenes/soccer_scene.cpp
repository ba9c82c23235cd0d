/*
 * Puts the soccer scene together on top of the shared match scene. The rules go into the spec
 * first, then the match scene is built from it, and the controller is attached to the camera
 * object. Pitch and ball follow, then the footballers, which need the pitch's finish strips and
 * boundary. The HUD comes last and fills in the controller's labels.
 */
#include "party/minigames/soccer/scenes/soccer_scene.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/minigames/soccer/ball_script.h"
#include "party/minigames/soccer/pitch_data.h"
#include "party/minigames/soccer/scenes/footballer_builder.h"
#include "party/minigames/soccer/scenes/pitch_builder.h"
#include "party/minigames/soccer/scenes/soccer_hud.h"
#include "party/minigames/soccer/soccer_game_controller.h"
#include "party/minigames/soccer/soccer_player.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"
#include "platform/ui/joystick.h"

namespace sg {

namespace {

// Half the visible height. Around a centre of 0.6 the camera shows y from -5.2 to 6.4, leaving the
// spare room at the top.
constexpr float kViewHalfHeight = 5.8f;
constexpr float kViewCentreY = 0.6f;  // the band above the pitch holds the HUD

constexpr float kMatchLength = 120;
constexpr int kGoalsToWin = 3;

void FramePitch(GameObject* camera) {
  camera->transform().SetPosition({0, kViewCentreY, -10});
  auto* view = camera->GetComponent<Camera>();
  view->orthographic = true;
  view->orthographicSize = kViewHalfHeight;
}

}  // namespace

void BuildSoccerScene() {
  // The pitch is seen from above, so gravity along y would drag the ball toward the bottom board.
  Physics2D::SetGravity({0, 0});
  const PitchData& pitch = SoccerPitch();

  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kSoccer);
  spec.rules.matchLength = kMatchLength;
  spec.rules.targetScore = kGoalsToWin;
  spec.rules.slots = SlotPolicy::kSoccer;
  spec.background = pitch.surround;
  spec.music = GameClips::Get(clip_names::kMusicParty);
  MatchScene scene = BuildMatchScene(spec);
  auto* game = scene.camera->AddComponent<SoccerGameController>();
  // Set before the HUD is built, which dereferences it, and before the controller's Start, which
  // hooks the first whistle to it.
  game->match = scene.match;
  game->Gametransform = pitch.kickOff;
  game->GoalSound = GameClips::Get(clip_names::kCheer);
  game->ReferiSound = GameClips::Get(clip_names::kWhistle);
  FramePitch(scene.camera);

  const soccer_scene::BuiltPitch built = soccer_scene::BuildPitch(pitch);
  game->BallObject = &soccer_scene::BuildBall(pitch, *game)->gameObject();

  // Gives a footballer the strip its team attacks, not the one in its own goal, and the marks its
  // bot targets are clamped to.
  const auto wire = [&](SoccerPlayer& player, int slot) {
    player.PlayerBoundaryHolder = built.boundaryHolder;
    player.attackFinish = built.attack[size_t(PartySlots::TeamOf(slot))];
  };
  ParticipantMakers makers;
  // This maker captures locals by reference, so it may only be called while this function is
  // running.
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    SoccerPlayer* player = soccer_scene::BuildFootballer(parent, slot, pitch, true);
    wire(*player, slot);
    player->stick = corner.joystick;
    player->autopilot = Application::autopilot();
    return &player->gameObject();
  };
  // No makers.bot: blue's footballer plays the bot (`IsAIPlayer`) against a lone human.
  const Participants players = BuildParticipants(scene, makers);
  // Kept in slot order, because SetTransform pairs each footballer with the kick-off point of the
  // same index.
  for (int slot = 0; slot < PartySlots::kCount; ++slot)
    game->Player[size_t(slot)] = players.humans[size_t(slot)];
  // The same object as `Player[1]`; SetTransform compares the two and does not place it twice.
  game->AiPlayer = players.humans[1];
  // Captures nothing, so it can be called long after this function has returned.
  scene.match->onBotEnabled = [](int, GameObject& bot) {
    // The bot wears no player's ring.
    if (Transform* ring = bot.transform().Find("Ring"))
      ring->gameObject().SetActive(false);
  };
  soccer_scene::BuildSoccerHud(scene.canvas, *game);
}

}  // namespace sg
