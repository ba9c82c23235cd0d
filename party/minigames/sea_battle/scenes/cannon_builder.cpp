/*
 * Assembles one slingshot cannon from sprites and empty marker objects, then hands the pieces to a
 * SeaBattlePlayer that runs it. The sling hangs under Frame, whose local +x is the line of fire;
 * the root above it carries the base, the bands and the components, and turns as a whole when the
 * cannon aims. The animator moves the pouch, the marker objects on the pouch move with it, and the
 * player lays the bands between those markers and the fork tips.
 */
#include "party/minigames/sea_battle/scenes/cannon_builder.h"

#include <memory>
#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/minigames/common/target_finder.h"
#include "party/minigames/sea_battle/scenes/sea_prefabs.h"
#include "party/minigames/sea_battle/scenes/sea_sprites.h"
#include "party/minigames/sea_battle/sea_battle_player.h"
#include "party/minigames/sea_battle/sea_layout.h"
#include "party/minigames/sea_battle/sea_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/joystick.h"

namespace sg::sea_scene {

namespace {

constexpr Color kWood = Color::Rgb8(120, 78, 46);
constexpr Color kBand = Color::Rgb8(70, 40, 30);
constexpr Vec2 kPouchRest{0.18f, 0};
constexpr Vec2 kPouchDrawn{-0.38f, 0};
constexpr float kForkX = 0.5f, kForkY = 0.4f;
constexpr float kScale = 1.35f;  // the cannon as drawn: readable beside the players' sticks

// The pouch drawn back (and held there), and released: it snaps past the fork and settles.
ControllerPtr SlingController(bool bot) {
  auto clip = [](std::string name, std::vector<Keyframe> keys, float length) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    // A looping clip would draw the pouch again and again while the player holds the stick.
    c->loop = false;
    ClipTrack pouch;
    // The path starts at the object with the Animator, so it must match the names Frame and Pouch
    // given in BuildCannon.
    pouch.path = "Frame/Pouch";
    pouch.property = ClipProperty::kPosition;
    pouch.keys = std::move(keys);
    c->tracks.push_back(pouch);
    return AnimationClipPtr(c);
  };
  const Vec3 rest{kPouchRest, 0}, drawn{kPouchDrawn, 0}, past{kForkX + 0.15f, 0, 0};
  auto c = std::make_shared<AnimatorController>();
  c->states.push_back({"Still", nullptr, 1});
  // SeaBattlePlayer passes these same strings to PlayFrom, choosing by botCannon, so a state under
  // another name would not be found.
  const std::string pull(bot ? sea_tags::kBotPull : sea_tags::kPlayerPull);
  const std::string shoot(bot ? sea_tags::kBotShoot : sea_tags::kPlayerShoot);
  c->states.push_back({pull, clip(pull, {{0, rest}, {0.18f, drawn}}, 0.18f), 1});
  // The pouch flies from -0.38 to 0.65 in 0.08 s, 0.15 past the fork at 0.5, and is back at 0.18
  // after 0.3 s. A shot let go before the pull has finished still starts from the fully drawn
  // place.
  c->states.push_back({shoot, clip(shoot, {{0, drawn}, {0.08f, past}, {0.3f, rest}}, 0.3f), 1});
  return c;
}

// The line gets two points here but no positions; SeaBattlePlayer::FixedUpdate sets them.
LineRenderer* Band(GameObject* cannon, const char* name) {
  auto* line = GameObject::Create(name, cannon)->AddComponent<LineRenderer>();
  line->startWidth = line->endWidth = 0.07f;
  line->startColor = line->endColor = kBand;
  line->sortingOrder = order::kSling;
  line->SetPositionCount(2);
  return line;
}

}  // namespace

SeaBattlePlayer* BuildCannon(GameObject& parent, int slot, const SeaLayout& layout,
                             Joystick* stick) {
  // The slot indexes the layout's cannons here and the ship names below, so it must be a valid
  // index for both.
  const SeaCannonPlace& place = layout.cannons[size_t(slot)];
  const bool bot = stick == nullptr;
  const Color colour = PartySlots::Colour(slot);
  GameObject* go = GameObject::Create("", &parent);
  PartySlots::MakeParticipant(*go, slot);
  go->transform().SetPosition({place.at, 0});
  // A human cannon fires along its local y, a bot's along its local x; both face the sea.
  const float aimOffset = bot ? 0 : 90;
  // With seaward at 90, a human root stands at 0 and its local y points up the screen; a bot root
  // stands at 90 and its local x does.
  go->transform().SetEulerAngles({0, 0, place.seaward - aimOffset});
  go->transform().SetLocalScale({kScale, kScale, 1});

  AddSprite(go, "Base", {0, 0}, 0, {1.3f, 1.3f}, theme::kInk, Sprite::Circle(), order::kCannon);
  AddSprite(go, "BaseColour", {0, 0}, 0, {1.18f, 1.18f}, colour, Sprite::Circle(),
            order::kCannon + 1);
  GameObject* frame = GameObject::Create("Frame", go);
  // Adds back what the root left out, so Frame's +x points seaward for both kinds and one set of
  // sling parts serves them.
  frame->transform().SetLocalEulerAngles({0, 0, aimOffset});
  AddSprite(frame, "Grip", {-0.05f, 0}, 0, {0.55f, 0.2f}, kWood, Sprite::Rounded(0.5f),
            order::kCannon + 2);
  // Order matters: 0 and 1 are the left and right fork tips, 2 and 3 the pouch ends. The player
  // joins entry n to entry n + 2, so a swap would cross the bands.
  std::array<Ref<GameObject>, 4> ends;
  for (int side = 0; side < 2; ++side) {
    const float y = side == 0 ? kForkY : -kForkY;
    // An arm centred at (0.3, 0.24), 0.5 long and tilted by 38 degrees ends near (0.497, 0.394),
    // which is the fork tip at (0.5, 0.4).
    AddSprite(frame, "Arm", {kForkX * 0.6f, y * 0.6f}, side == 0 ? 38 : -38, {0.5f, 0.14f}, kWood,
              Sprite::Rounded(0.5f), order::kCannon + 2);
    GameObject* tip = GameObject::Create(side == 0 ? "ForkLeft" : "ForkRight", frame);
    tip->transform().SetLocalPosition({kForkX, y, 0});
    ends[size_t(side)] = tip;
  }
  GameObject* pouch = GameObject::Create("Pouch", frame);
  pouch->transform().SetLocalPosition({kPouchRest, 0});
  AddSprite(pouch, "Leather", {0, 0}, 0, {0.22f, 0.5f}, kBand, Sprite::Rounded(0.5f),
            order::kSling - 1);
  for (int side = 0; side < 2; ++side) {
    GameObject* end = GameObject::Create(side == 0 ? "PouchLeft" : "PouchRight", pouch);
    end->transform().SetLocalPosition({0, side == 0 ? 0.22f : -0.22f, 0});
    ends[size_t(2 + side)] = end;
  }
  // As a child of the pouch the ball moves with the pull. Its order is above the bands, while the
  // leather lies below them.
  GameObject* fakeBall =
      &AddSprite(pouch, "FakeBall", {0.04f, 0}, 0, {2 * layout.ballRadius, 2 * layout.ballRadius},
                 Color::Rgb8(40, 40, 48), Sprite::Circle(), order::kSling + 1)
           ->gameObject();
  // The muzzle hangs on Frame and not on the pouch, so the sling's animation never shifts the
  // point where balls appear.
  GameObject* muzzle = GameObject::Create("Balltransform", frame);
  muzzle->transform().SetLocalPosition({kForkX + 0.2f, 0, 0});

  auto* anim = go->AddComponent<Animator>();
  anim->SetController(SlingController(bot));
  auto* finder = go->AddComponent<TargetFinder>();
  finder->checkRadius = layout.sensorRadius;
  finder->CheckLayers = LayerMask::Bit(LayerMask::NameToLayer(sea_tags::kShipLayer));

  auto* cannon = go->AddComponent<SeaBattlePlayer>();
  cannon->botCannon = bot;
  cannon->CannonBall = CannonBallTemplate(layout);
  cannon->Balltransform = muzzle;
  cannon->LeftLine = Band(go, "LeftLine");
  cannon->RightLine = Band(go, "RightLine");
  // The ball takes the name of the ship in its own slot, which ties it to its cannon's colour.
  cannon->BolletName = std::string(sea_tags::kShipNames[size_t(slot)]);
  cannon->LineTransforms = ends;
  // Axis names count from 1, so slot 0 uses Horizontal1 and Vertical1.
  const std::string n = std::to_string(slot + 1);
  cannon->HorizontalAxys = "Horizontal" + n;
  cannon->VertivcalAxys = "Vertical" + n;
  cannon->stick = stick;
  cannon->Anim = anim;
  cannon->Source = go->AddComponent<AudioSource>();
  cannon->RopeSound = GameClips::Get(clip_names::kSkid);
  cannon->ShootSound1 = GameClips::Get(clip_names::kCannonShot);
  cannon->ShootSound2 = GameClips::Get(clip_names::kTankShot);
  cannon->ReloadSound = GameClips::Get(clip_names::kLapDing);
  cannon->FakeBall = fakeBall;
  cannon->CheckTarget = finder;
  go->SetActive(false);
  return cannon;
}

}  // namespace sg::sea_scene
