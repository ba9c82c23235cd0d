/*
 * Assembles the playable match: physics settings, the shared match scene, the controller on its
 * camera, the floor, the HUD and last the players. The controller ties these together, so it is
 * made before them: the floor supplies its spawn points, the HUD its labels, and each player gets
 * a pointer to it. The camera framing collects its HUD elements in two steps, because the player
 * corners are known only once the participants are built.
 */
#include "party/minigames/color_dash/scenes/color_dash_scene.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/minigames/color_dash/color_game_controller.h"
#include "party/minigames/color_dash/color_player.h"
#include "party/minigames/color_dash/color_tags.h"
#include "party/minigames/color_dash/floor/color_floor.h"
#include "party/minigames/color_dash/scenes/color_hud.h"
#include "party/minigames/color_dash/scenes/color_player_builder.h"
#include "party/minigames/color_dash/scenes/color_prefabs.h"
#include "party/minigames/color_dash/scenes/color_sprites.h"
#include "party/minigames/color_dash/scenes/floor_builder.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"
#include "platform/ui/rect_transform.h"

namespace sg {

namespace {

constexpr float kMatchLength = 60;

// The floor, as discs the camera keeps on screen and clear of the HUD.
PlayArea FloorArea(const ColorFloor& floor) {
  PlayArea area;
  area.radius = 0.5f;
  // Pulled in by the disc radius, so the outermost discs touch the outer face of the border and do
  // not reach past it.
  const float w = floor.halfWidth() + floor.wall - area.radius;
  const float h = floor.halfHeight() + floor.wall - area.radius;
  // Twelve steps across and eight up give 13 by 9 discs. With w = 6 the step is 1 and x runs from
  // -6 to 6; the 1e-3 keeps the last column when rounding lands just past w. Both w and h must be
  // above 0, or the step is 0 and the loop does not end.
  for (float x = -w; x <= w + 1e-3f; x += 2 * w / 12) {
    for (float y = -h; y <= h + 1e-3f; y += 2 * h / 8)
      area.points.push_back({x, y});
  }
  return area;
}

void SeparateLayers() {
  // Rockets fly over the tiles and past the boxes; only players and the border stop them.
  const int rocket = color_tags::RocketLayer();
  Physics2D::IgnoreLayerCollision(rocket, color_tags::TileLayer());
  Physics2D::IgnoreLayerCollision(rocket, color_tags::BoxLayer());
  // Rockets of crossing launches pass through each other.
  Physics2D::IgnoreLayerCollision(rocket, rocket);
}

}  // namespace

void BuildColorDashScene() {
  // The floor is seen from above, so nothing may fall along y.
  Physics2D::SetGravity({0, 0});
  SeparateLayers();
  const ColorFloor& floor = ColorDashFloor();

  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kColorDash);
  spec.rules.matchLength = kMatchLength;
  spec.background = color_scene::kBackdrop;
  spec.music = GameClips::Get(clip_names::kMusicParty);
  MatchScene scene = BuildMatchScene(spec);
  auto* game = scene.camera->AddComponent<ColorGameController>();
  game->match = scene.match;
  game->ColorBox = color_scene::ColorBoxPrefab(floor);
  game->RocketBox = color_scene::RocketBoxPrefab(floor);
  game->SpawnSound = GameClips::Get(clip_names::kLapDing);

  const color_scene::BuiltFloor built = color_scene::BuildFloor(floor);
  // The order is kept: entry k of SpawnPosition is spawn point k of the floor.
  for (GameObject* point : built.spawnPoints)
    game->SpawnPosition.emplace_back(point);

  auto* framing = scene.camera->AddComponent<HudSafeCamera>();
  framing->area = FloorArea(floor);
  scene.camera->GetComponent<Camera>()->orthographic = true;
  scene.camera->transform().SetPosition({0, 0, -10});
  framing->hud = color_scene::BuildColorHud(scene.canvas, *game);

  // The makers below hold this by reference, so they may be called only while this function runs.
  const color_scene::PlayerWiring wiring{&floor, game, scene.canvas};
  ParticipantMakers makers;
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    return &color_scene::BuildColorPlayer(parent, slot, wiring, corner.joystick, true)
                ->gameObject();
  };
  // A bot has no joystick, and the false leaves it without the star that marks a human.
  makers.bot = [&](GameObject& parent, int slot) {
    return &color_scene::BuildColorPlayer(parent, slot, wiring, nullptr, false)->gameObject();
  };
  const Participants players = BuildParticipants(scene, makers);
  for (const PlayerCorner& corner : players.corners) {
    if (corner.root != nullptr)
      framing->hud.emplace_back(corner.root->GetComponent<RectTransform>());
  }
}

}  // namespace sg
