/*
 * Sets up the sea battle from top to bottom: physics and layers, the shared match scene, the
 * controller and camera framing, the sea, the HUD and finally the cannons. The order carries
 * dependencies: layers are defined before objects look them up by name, and the controller has its
 * match before the HUD reads it. The framing object gathers the play area and the HUD pieces as
 * they are built.
 */
#include "party/minigames/sea_battle/scenes/sea_battle_scene.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "party/minigames/sea_battle/scenes/cannon_builder.h"
#include "party/minigames/sea_battle/scenes/sea_builder.h"
#include "party/minigames/sea_battle/scenes/sea_hud.h"
#include "party/minigames/sea_battle/sea_battle_controller.h"
#include "party/minigames/sea_battle/sea_battle_player.h"
#include "party/minigames/sea_battle/sea_layout.h"
#include "party/minigames/sea_battle/sea_tags.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"
#include "platform/ui/rect_transform.h"

namespace sg {

namespace {

constexpr Color kSand = Color::Rgb8(240, 214, 150);
constexpr float kMatchSeconds = 60;

PlayArea SeaArea(const SeaLayout& layout) {
  PlayArea area;
  for (const SeaCannonPlace& c : layout.cannons)
    area.points.push_back(c.at);
  // The whole basin: its corners and the middle of its ends.
  for (float x : {-layout.seaHalfWidth, layout.seaHalfWidth}) {
    for (float y : {-layout.shoreY, 0.0f, layout.shoreY})
      area.points.push_back({x, y});
  }
  // Slightly more than the drawn radius of a cannon's base, 1.3 * 1.35 / 2, or about 0.88.
  area.radius = 0.9f;
  return area;
}

}  // namespace

void BuildSeaBattleScene() {
  // The sea is seen from above, so a downward pull would drag bodies across the screen.
  Physics2D::SetGravity({0, 0});
  sea_tags::DefineLayers();
  const SeaLayout& layout = SeaLayoutTable();

  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kSeaBattle);
  spec.rules.matchLength = kMatchSeconds;
  spec.background = kSand;
  spec.music = GameClips::Get(clip_names::kMusicParty);
  MatchScene scene = BuildMatchScene(spec);
  auto* game = scene.camera->AddComponent<SeaBattleController>();
  // BuildSeaHud dereferences this match, so it has to be set before that call.
  game->match = scene.match;
  game->PopUpParent = scene.canvas;
  scene.camera->transform().SetPosition({0, 0, -10});
  auto* view = scene.camera->GetComponent<Camera>();
  view->orthographic = true;
  view->orthographicSize = 6;
  auto* framing = scene.camera->AddComponent<HudSafeCamera>();
  framing->area = SeaArea(layout);

  sea_scene::BuildSea(layout);
  sea_scene::BuildSeaHud(scene.canvas, *game, *framing);

  ParticipantMakers makers;
  // The joystick must not be null here, because BuildCannon takes a missing stick to mean a bot
  // cannon. An autopilot cannon therefore keeps its human build, firing along local y, and only
  // its control changes.
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    SeaBattlePlayer* cannon = sea_scene::BuildCannon(parent, slot, layout, corner.joystick);
    framing->hud.emplace_back(corner.root->GetComponent<RectTransform>());
    // The autopilot aims a human cannon with the bots' logic.
    if (Application::autopilot())
      cannon->IsAIPlayer = true;
    return &cannon->gameObject();
  };
  // A bot has no stick on the screen, so it adds nothing to the framing's HUD list.
  makers.bot = [&](GameObject& parent, int slot) {
    return &sea_scene::BuildCannon(parent, slot, layout, nullptr)->gameObject();
  };
  BuildParticipants(scene, makers);
}

}  // namespace sg
