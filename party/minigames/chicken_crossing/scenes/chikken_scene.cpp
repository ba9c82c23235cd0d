/*
 * Assembles the whole match scene in one pass, each step using what the earlier ones made. The
 * shared match builder comes first, as it yields the camera, match and canvas; the game controller
 * then goes on the camera and is filled with the pens, score texts and chips. The pens point back
 * to that controller. The camera framing collects HUD rectangles as the score band and the humans'
 * corners appear, and the walkers come last because they need their pens.
 */
#include "party/minigames/chicken_crossing/scenes/chikken_scene.h"

#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/minigames/chicken_crossing/chicken_game_controller.h"
#include "party/minigames/chicken_crossing/chikken_creator.h"
#include "party/minigames/chicken_crossing/chikken_player.h"
#include "party/minigames/chicken_crossing/scenes/chikken_prefabs.h"
#include "party/minigames/chicken_crossing/scenes/home_builder.h"
#include "party/minigames/chicken_crossing/scenes/score_band.h"
#include "party/minigames/chicken_crossing/scenes/street_builder.h"
#include "party/minigames/chicken_crossing/scenes/street_camera.h"
#include "party/minigames/chicken_crossing/scenes/walker_builder.h"
#include "party/minigames/chicken_crossing/street/street_layout.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/physics2d/physics2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg {

namespace {

constexpr float kMatchLength = 60;
constexpr Color kStraw = Color::Rgb8(236, 214, 150);

// Puts one chicken on each pick-up point of the layout, gathered under a single parent; a layout
// without points gives an empty yard.
void BuildYard(const StreetLayout& layout) {
  GameObject* yard = GameObject::Create("Chikkens");
  const Prefab chikken = street_scene::YardChikkenPrefab();
  for (const Vec2 at : layout.pickUps)
    chikken.Instantiate({at, 0}, Quat::Identity(), yard);
}

}  // namespace

void BuildChikkenScene() {
  // The street is seen from above, so y is a direction along the ground, and a downward pull would
  // drag dynamic bodies towards the bottom of the screen.
  Physics2D::SetGravity({0, 0});
  const StreetLayout& layout = CrossingLayout();

  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kChickenCrossing);
  spec.rules.matchLength = kMatchLength;
  spec.background = layout.grass;
  spec.music = GameClips::Get(clip_names::kMusicParty);
  MatchScene scene = BuildMatchScene(spec);
  auto* game = scene.camera->AddComponent<ChickenGameController>();
  game->match = scene.match;
  // Has to exist before the score band and the participants are built, since both add their
  // rectangles to its HUD list.
  HudSafeCamera* framing = street_scene::FrameStreet(scene.camera, layout);

  street_scene::BuildStreet(layout);
  GameObject* pens = GameObject::Create("Pens");
  // Keeps the pens by slot for the walkers made further down; its fixed size means the slot count
  // must not exceed four.
  std::array<GameObject*, 4> homes{};
  // The slot is the key that ties everything together: the same index picks the home in the
  // layout, the pen in the controller, the score text and chip, and the walker.
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    GameObject* pen =
        street_scene::BuildHome(pens, "Home" + std::string(PartySlots::ColourName(slot)), slot,
                                layout.homes[size_t(slot)], layout.homeSize, kStraw);
    auto* creator = pen->AddComponent<ChikkenCreator>();
    // Despite its name this holds the pen's slot, not a number of chickens.
    creator->Count = slot;
    creator->controller = game;
    creator->penChikken = street_scene::PenChikkenPrefab();
    creator->ChikkenTransform = pen;
    creator->ChikkenSound = GameClips::Get(clip_names::kLapDing);
    // The pens share the camera's audio source instead of having one each.
    creator->Source = scene.camera->GetComponent<AudioSource>();
    game->HomeObject[size_t(slot)] = pen;
    homes[size_t(slot)] = pen;
  }
  BuildYard(layout);

  const street_scene::ScoreBand band = street_scene::BuildScoreBand(scene.canvas, *scene.match);
  framing->hud.emplace_back(band.band->GetComponent<RectTransform>());
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    game->ColorText[size_t(slot)] = band.scores[size_t(slot)];
    game->ScoreChip[size_t(slot)] = band.chips[size_t(slot)];
  }

  ParticipantMakers makers;
  // Captures the layout, pens and framing by reference, so it may only run while this function is
  // still active; the call at the end meets that.
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    // Added as each human is made, so the framing keeps clear only of corners that are in use.
    framing->hud.emplace_back(corner.root->GetComponent<RectTransform>());
    street_scene::WalkerSpec walker;
    walker.slot = slot;
    // The start is the centre of the walker's own home, so a walker begins inside its pen. Fields
    // not set here keep the defaults: human, not a bank game, speed 2.6.
    walker.start = layout.homes[size_t(slot)];
    walker.home = homes[size_t(slot)];
    walker.carried = street_scene::CarriedChikkenPrefab();
    walker.stick = corner.joystick;
    ChikkenPlayer* player = street_scene::BuildWalker(parent, walker);
    player->autopilot = Application::autopilot();
    return &player->gameObject();
  };
  // No makers.bot: the human object plays its bot (`IsAIPlayer`).
  BuildParticipants(scene, makers);
}

}  // namespace sg
