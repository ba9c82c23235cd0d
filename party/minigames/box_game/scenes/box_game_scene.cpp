/*
 * Puts the match together: first the match scene and the controller on its camera, then the
 * framing, backdrop, box and HUD that depend on them, and last the participants. For each human
 * slot the character is built before its station, because the button's place is read from the
 * character's punch. The maker captures local variables by reference, so it may only be called
 * before BuildBoxGameScene returns; the movement callback outlives that and captures nothing.
 */
#include "party/minigames/box_game/scenes/box_game_scene.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/minigames/box_game/box_game_controller.h"
#include "party/minigames/box_game/box_stage.h"
#include "party/minigames/box_game/boxplayer.h"
#include "party/minigames/box_game/scenes/box_character_builder.h"
#include "party/minigames/box_game/scenes/box_hud.h"
#include "party/minigames/box_game/scenes/box_sprites.h"
#include "party/minigames/box_game/scenes/box_station_builder.h"
#include "party/minigames/box_game/scenes/mystery_box_builder.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/physics2d/physics2d.h"
#include "platform/ui/rect_transform.h"

namespace sg {

namespace {

constexpr Color kWall = Color::Rgb8(250, 222, 170);
constexpr Color kWallStripe = Color::Rgb8(244, 206, 150);
constexpr float kMatchSeconds = 40;

void BuildBackdrop(const BoxStage& stage) {
  GameObject* wall = GameObject::Create("Backdrop");
  // Thirteen stripes from x = -18 to 18, each 1.5 wide and 3 apart, so the background colour shows
  // in gaps of the same width.
  for (int i = -6; i <= 6; ++i)
    AddSprite(wall, "Stripe", {float(i) * 3, 0}, 0, {1.5f, 30}, kWallStripe, Sprite::Rect(),
              box_scene::order::kWall, 2);
  // A spotlight disc behind the box.
  AddSprite(wall, "Spot", stage.boxCentre, 0, {stage.boxSize * 2, stage.boxSize * 2},
            Color::White().WithAlpha(0.35f), Sprite::Circle(), box_scene::order::kWall + 1, 1.5f);
}

void BuildSun() {
  GameObject* sun = GameObject::Create("Sun");
  // From the front, above and a little to the left, so faces are lit and shadows fall behind.
  sun->transform().SetEulerAngles({35, 20, 0});
  sun->AddComponent<Light>()->intensity = 1.1f;
}

// Collects the points the camera has to keep in view, with a radius of 0.8 around them.
PlayArea StageArea(const BoxStage& stage) {
  PlayArea area;
  for (const BoxStation& s : stage.stations) {
    area.points.push_back(s.feet);
    area.points.push_back(s.feet + Vec2{0, stage.figureHeight + 0.6f});
    // Reaches 2 units towards the box, above the button. For red: feet (-6.2, -3.4), facing 1,
    // height 2.2, which gives (-4.2, -0.3); for blue the facing of -1 mirrors it to (4.2, -0.3).
    area.points.push_back(s.feet + Vec2{s.facing * 2.0f, stage.figureHeight + 0.9f});
  }
  area.points.push_back(stage.boxCentre);
  area.radius = 0.8f;
  return area;
}

}  // namespace

void BuildBoxGameScene() {
  // Gravity is a setting of the whole physics world, so the scene sets it instead of relying on
  // the value left by another one.
  Physics2D::SetGravity({0, 0});
  const BoxStage& stage = BoxStageTable();

  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kButtonBox);
  // Changes to the spec must come before BuildMatchScene, which takes it as input.
  spec.rules.matchLength = kMatchSeconds;
  spec.background = kWall;
  spec.music = GameClips::Get(clip_names::kMusicParty);
  MatchScene scene = BuildMatchScene(spec);
  auto* game = scene.camera->AddComponent<BoxGameController>();
  game->match = scene.match;
  game->CoinSound = GameClips::Get(clip_names::kPowerUp);
  game->BombSound = GameClips::Get(clip_names::kExplosion);
  scene.camera->transform().SetPosition({0, 0, -10});
  auto* view = scene.camera->GetComponent<Camera>();
  view->orthographic = true;
  // Half the height of the view, so 11 world units from top to bottom as the starting value.
  view->orthographicSize = 5.5f;
  auto* framing = scene.camera->AddComponent<HudSafeCamera>();
  framing->area = StageArea(stage);

  BuildSun();
  BuildBackdrop(stage);
  box_scene::BuildMysteryBox(stage, *game);
  box_scene::BuildBoxHud(scene.canvas, *game, *framing);
  box_scene::BuildPopUps(scene.canvas, stage, *game);

  ParticipantMakers makers;
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    Boxplayer* character = box_scene::BuildCharacter(parent, slot, stage, *game);
    const box_scene::BuiltStation station =
        box_scene::BuildStation(slot, stage, *character, box_scene::FistReach(*character));
    // Lamp and station are stored under the colour's slot, the index by which BoxButton lights the
    // lamp and Start hides the stations that do not take part.
    game->BoxLight[size_t(slot)] = station.lamp;
    game->Stations[size_t(slot)] = station.root;
    box_scene::MakeCornerButton(corner, slot, *character);
    framing->hud.emplace_back(corner.root->GetComponent<RectTransform>());
    // The autopilot plays a human with the bots' logic.
    if (Application::autopilot())
      character->IsAIPlayer = true;
    return &character->gameObject();
  };
  // No makers.bot: a bot is the character itself with `IsAIPlayer` set.
  BuildParticipants(scene, makers);
  // The match switches punching on and off; a stunned character stays stunned.
  scene.match->onMovement = [](GameObject& participant, bool move) {
    // Goes through SetMove and not IsMove, which would let a stunned character punch; objects
    // without a Boxplayer are passed over.
    if (auto* character = participant.GetComponent<Boxplayer>())
      character->SetMove(move);
  };
}

}  // namespace sg
