/*
 * Assembles the ghost game on the shared match scene in an order set by what each part needs. The
 * first ghost comes before the figures, because bot figures are given it as the thing to flee. The
 * participants come next and yield the sticks, from which the ghost templates are made and handed
 * back to the first ghost. The controller collects references to all of them along the way, and
 * the camera gathers the HUD parts it must keep the yard clear of.
 */
#include "party/minigames/ghost/scenes/ghost_scene.h"

#include <array>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "party/minigames/ghost/arena/ghost_yard.h"
#include "party/minigames/ghost/ghost_ai_player.h"
#include "party/minigames/ghost/ghost_game_controller.h"
#include "party/minigames/ghost/scenes/ghost_builders.h"
#include "party/minigames/ghost/scenes/ghost_hud.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"

namespace sg {

namespace {

constexpr Color kNight = Color::Rgb8(30, 34, 54);

// The yard, as discs the camera keeps on screen and clear of the HUD.
PlayArea YardArea(const GhostYard& yard) {
  PlayArea area;
  area.radius = 0.5f;
  // The centres are pulled in by the disc's radius so that the outermost discs end at the walls'
  // outer faces: with a half width of 8 and a wall of 0.5 the last centre is at 8 and its edge at
  // 8.5.
  const float w = yard.halfWidth + yard.wall - area.radius;
  const float h = yard.halfHeight + yard.wall - area.radius;
  // Twelve steps across and eight up give 13 by 9 discs. The small tolerance keeps the last column
  // and row when rounding in the repeated additions overshoots the limit.
  for (float x = -w; x <= w + 1e-3f; x += 2 * w / 12) {
    for (float y = -h; y <= h + 1e-3f; y += 2 * h / 8)
      area.points.push_back({x, y});
  }
  return area;
}

}  // namespace

void BuildGhostScene() {
  Physics2D::SetGravity({0, 0});
  // The ghost prefabs keep a reference to this yard, so it must not be a local copy.
  const GhostYard& yard = TheGhostYard();

  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kGhost);
  spec.background = kNight;
  spec.music = GameClips::Get(clip_names::kMusicTension);
  MatchScene scene = BuildMatchScene(spec);
  // Added after BuildMatchScene because the controller's Start relies on the match's Start having
  // run first on the same object.
  auto* game = scene.camera->AddComponent<GhostGameController>();
  game->match = scene.match;
  ghost_scene::BuildYard(yard);

  auto* framing = scene.camera->AddComponent<HudSafeCamera>();
  framing->area = YardArea(yard);
  scene.camera->GetComponent<Camera>()->orthographic = true;
  scene.camera->transform().SetPosition({0, 0, -10});
  // This assignment replaces the whole list, so it has to come before the corners are appended
  // below.
  framing->hud = ghost_scene::BuildGhostHud(scene.canvas, *game);

  // The first ghost exists before the figures, which flee it; it learns the templates once the
  // corners (and so the humans' sticks) exist.
  GhostAiPlayer* first = ghost_scene::BuildSceneGhost(yard, {});
  game->GhostObject.emplace_back(&first->gameObject());
  GameObject* threat = &first->gameObject();

  const bool autopilot = Application::autopilot();
  ParticipantMakers makers;
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    // Under --autopilot a human's figure runs with the bots' logic.
    if (autopilot)
      return ghost_scene::BuildBotFigure(parent, slot, yard, threat, true);
    return ghost_scene::BuildHumanFigure(parent, slot, yard, corner.joystick);
  };
  makers.bot = [&](GameObject& parent, int slot) {
    return ghost_scene::BuildBotFigure(parent, slot, yard, threat, false);
  };
  const Participants players = BuildParticipants(scene, makers);
  // Starts as null pointers; each slot then takes whatever stick its corner has.
  std::array<Joystick*, 4> sticks{};
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    const PlayerCorner& corner = players.corners[size_t(slot)];
    sticks[size_t(slot)] = corner.joystick;
    game->Player[size_t(slot)] = players.humans[size_t(slot)];
    game->Joystick[size_t(slot)] = corner.root;
    game->AIPlayer[size_t(slot)] = players.bots[size_t(slot)];
    // A slot may have no corner on screen, and then there is nothing to keep clear of.
    if (corner.root != nullptr)
      framing->hud.emplace_back(corner.root->GetComponent<RectTransform>());
  }
  const ghost_scene::GhostTemplates templates = ghost_scene::BuildGhostTemplates(yard, sticks);
  // Replaces the empty templates the first ghost was built with.
  first->humanGhosts = templates.human;
  first->botGhosts = templates.bot;
  first->deadFigure = templates.deadFigure;
}

}  // namespace sg
