/*
 * Assembles the bank game's scene from the shared match builder and the street parts of the
 * chicken crossing. The order matters: the match scene comes first because the rest hangs on its
 * camera, canvas and match, then banks and spawn points, and the walkers last because they need
 * their bank and the spawner. A bag then travels from spawner to walker to bank, and its deposit
 * reaches the match through the controller.
 */
#include "party/minigames/bank/scenes/bank_scene.h"

#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/minigames/bank/add_money_count_script.h"
#include "party/minigames/bank/bankgame_controller.h"
#include "party/minigames/bank/money_spawner.h"
#include "party/minigames/bank/scenes/bank_prefabs.h"
#include "party/minigames/bank/street/bank_street.h"
#include "party/minigames/chicken_crossing/chikken_player.h"
#include "party/minigames/chicken_crossing/scenes/home_builder.h"
#include "party/minigames/chicken_crossing/scenes/score_band.h"
#include "party/minigames/chicken_crossing/scenes/street_builder.h"
#include "party/minigames/chicken_crossing/scenes/street_camera.h"
#include "party/minigames/chicken_crossing/scenes/street_sprites.h"
#include "party/minigames/chicken_crossing/scenes/walker_builder.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/physics2d/physics2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg {

namespace {

constexpr float kMatchLength = 85;
constexpr float kMoveSpeed = 2.4f;
constexpr Color kMarble = Color::Rgb8(238, 234, 224);
constexpr Color kPillar = Color::Rgb8(255, 255, 255);

// A bank: a marble hall fenced in its owner's colour, with a row of pillars along its back.
GameObject* BuildBank(GameObject* parent, int slot, Vec2 centre, Vec2 size) {
  GameObject* bank = street_scene::BuildHome(
      parent, "Bank" + std::string(PartySlots::ColourName(slot)), slot, centre, size, kMarble);
  // The back is the side away from the street's middle: a bank 1.3 high at y 3.55 has its pillars
  // 0.39 above its centre, one at y -3.55 has them 0.39 below.
  const float back = centre.y > 0 ? size.y * 0.3f : -size.y * 0.3f;
  for (int i = 0; i < 5; ++i) {
    // Centres the five pillars: for a width of 3 they stand at -1.2, -0.6, 0, 0.6 and 1.2.
    const float x = (float(i) - 2) * size.x * 0.2f;
    AddScaledSprite(bank, "Pillar", {x, back}, 0, {0.16f, 0.34f}, kPillar, Sprite::Rounded(0.4f),
                    street_scene::order::kHome + 3);
  }
  return bank;
}

}  // namespace

void BuildBankScene() {
  // The street is seen from above, so nothing may fall down the screen.
  Physics2D::SetGravity({0, 0});
  const StreetLayout& layout = BankStreet();

  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kBank);
  spec.rules.matchLength = kMatchLength;
  spec.background = layout.grass;
  spec.music = GameClips::Get(clip_names::kMusicParty);
  MatchScene scene = BuildMatchScene(spec);
  // Added once the match is on the camera, because the controller's Start reads the slots that the
  // match must have set up by then.
  auto* game = scene.camera->AddComponent<BankgameController>();
  game->match = scene.match;
  HudSafeCamera* framing = street_scene::FrameStreet(scene.camera, layout);

  street_scene::BuildStreet(layout);
  GameObject* banks = GameObject::Create("Banks");
  std::array<GameObject*, 4> homes{};
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    GameObject* bank = BuildBank(banks, slot, layout.homes[size_t(slot)], layout.homeSize);
    auto* deposits = bank->AddComponent<AddMoneyCountScript>();
    deposits->Controller = game;
    deposits->Count = slot;
    deposits->ChikkenSound = GameClips::Get(clip_names::kLapDing);
    // The four banks share the camera's audio source instead of each having one.
    deposits->Source = scene.camera->GetComponent<AudioSource>();
    game->HomeObject[size_t(slot)] = bank;
    homes[size_t(slot)] = bank;
  }

  auto* money = scene.camera->AddComponent<MoneySpawner>();
  money->MoneyBox = bank_scene::MoneyBoxPrefab();
  GameObject* points = GameObject::Create("MoneyPoints");
  for (size_t i = 0; i < layout.pickUps.size(); ++i) {
    // The number keeps the names unique, which the spawner relies on: a bag carries its point's
    // name, and that name alone tells which point to free.
    GameObject* point = GameObject::Create("MoneyPoint" + std::to_string(i + 1), points);
    point->transform().SetPosition({layout.pickUps[i], 0});
    AddScaledSprite(point, "Spot", {0, 0}, 0, {0.5f, 0.5f}, layout.verge, Sprite::Ring(0.2f),
                    street_scene::order::kMarking);
    money->SpawnPoints.emplace_back(point);
  }

  const street_scene::ScoreBand band = street_scene::BuildScoreBand(scene.canvas, *scene.match);
  // The framing gets the score band here and each player's corner below, so that it knows the HUD
  // parts to allow for.
  framing->hud.emplace_back(band.band->GetComponent<RectTransform>());
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    game->ColorText[size_t(slot)] = band.scores[size_t(slot)];
    game->ScoreChip[size_t(slot)] = band.chips[size_t(slot)];
  }

  ParticipantMakers makers;
  // Capturing by reference is fine here because the makers are used while BuildParticipants runs,
  // within the life of these locals.
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    framing->hud.emplace_back(corner.root->GetComponent<RectTransform>());
    street_scene::WalkerSpec walker;
    walker.slot = slot;
    // Each walker starts at the centre of its own bank.
    walker.start = layout.homes[size_t(slot)];
    walker.home = homes[size_t(slot)];
    walker.carried = bank_scene::CarriedBagPrefab();
    walker.stick = corner.joystick;
    walker.bank = true;
    walker.moveSpeed = kMoveSpeed;
    ChikkenPlayer* player = street_scene::BuildWalker(parent, walker);
    player->autopilot = Application::autopilot();
    // Taking a bag frees its spawn point.
    player->onCollected = [money](const std::string& name) { money->Collected(name); };
    return &player->gameObject();
  };
  // No makers.bot: the human object plays its bot (`IsAIPlayer`).
  BuildParticipants(scene, makers);
}

}  // namespace sg
