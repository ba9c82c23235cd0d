/*
 * Assembles one tank from a TankDef: body and collider, then a bot or human script, then picture,
 * muzzles, trails, sounds, side and prefabs. Both scripts are held through a TankCore pointer, so
 * the helpers after that choice fill the same fields for either kind, and the core must exist
 * before they run. Child objects shown only at times, such as the laser head, shield and flag,
 * start hidden, and the tank itself is handed back switched off.
 */
#include "party/minigames/tanks/scenes/tank_builder.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_slots.h"
#include "party/minigames/tanks/scenes/tank_sprites.h"
#include "party/minigames/tanks/tank_ai.h"
#include "party/minigames/tanks/tank_script.h"
#include "party/minigames/tanks/tank_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/button.h"

namespace sg::tank_scene {

namespace {

constexpr Color kTrack = Color::Rgb8(44, 42, 40);
constexpr Color kShadow = Color::Rgb8(0, 0, 0, 60);
constexpr Color kSteel = Color::Rgb8(70, 74, 80);

// The tank's picture, facing +x: tracks, hull, turret and cannon; the laser head is hidden.
std::array<GameObject*, 2> AddPicture(GameObject* tank, const TankDef& def) {
  const Color paint = def.colour;
  const Color dark = Color::Lerp(paint, Color::Black(), 0.35f);
  AddSprite(tank, "Shadow", {0.05f, -0.07f}, 0, {1.1f, 0.92f}, kShadow, Sprite::Rounded(0.3f),
            order::kTank);
  for (float side : {0.33f, -0.33f}) {
    AddSprite(tank, "Track", {0, side}, 0, {1.02f, 0.24f}, kTrack, Sprite::Rounded(0.4f),
              order::kTank + 1);
  }
  AddSprite(tank, "Hull", {0, 0}, 0, {0.84f, 0.56f}, paint, Sprite::Rounded(0.25f),
            order::kTank + 2);
  AddSprite(tank, "HullEdge", {-0.34f, 0}, 0, {0.1f, 0.5f}, dark, Sprite::Rect(), order::kTank + 3);

  // Cannon and laser are separate parents, so one switch shows or hides a whole head with all its
  // sprites. The returned order, cannon then laser, is the order of TankHead.
  GameObject* cannon = GameObject::Create("TankHead", tank);
  AddSprite(cannon, "Barrel", {0.38f, 0}, 0, {0.5f, 0.13f}, kSteel, Sprite::Rounded(0.3f),
            order::kTank + 4);
  AddSprite(cannon, "Turret", {0, 0}, 0, {0.46f, 0.46f}, dark, Sprite::Circle(), order::kTank + 5);
  AddSprite(cannon, "Hatch", {0, 0}, 0, {0.24f, 0.24f}, paint, Sprite::Circle(), order::kTank + 6);

  GameObject* laser = GameObject::Create("LaserHead", tank);
  for (float side : {0.13f, -0.13f}) {
    AddSprite(laser, "Emitter", {0.36f, side}, 0, {0.46f, 0.09f}, kSteel, Sprite::Rounded(0.3f),
              order::kTank + 4);
    AddSprite(laser, "Lens", {0.6f, side}, 0, {0.12f, 0.12f}, Color::Rgb8(120, 240, 255),
              Sprite::Circle(), order::kTank + 5);
  }
  AddSprite(laser, "Core", {0, 0}, 0, {0.5f, 0.5f}, dark, Sprite::Rounded(0.3f), order::kTank + 5);
  AddSprite(laser, "Glow", {0, 0}, 0, {0.26f, 0.26f}, Color::Rgb8(120, 240, 255), Sprite::Circle(),
            order::kTank + 6);
  laser->SetActive(false);

  if (def.playerMark) {
    AddSprite(tank, "Star", {-0.05f, 0}, 0, {0.22f, 0.22f}, Color::White(), Sprite::Star(),
              order::kTank + 7);
  }
  return {cannon, laser};
}

// The two tracks' marks on the floor; they stay behind when the tank is destroyed.
void AddTrails(GameObject* tank, TankCore& core) {
  for (float side : {0.33f, -0.33f}) {
    GameObject* mark = GameObject::Create("Trails", tank);
    mark->transform().SetLocalPosition({-0.4f, side, 0});
    auto* trail = mark->AddComponent<TrailRenderer>();
    trail->time = 1.2f;
    trail->startWidth = 0.16f;
    trail->endWidth = 0.16f;
    trail->startColor = Color::Rgb8(60, 50, 40, 70);
    // Same colour with alpha 0, so a mark fades out along its length instead of changing hue.
    trail->endColor = Color::Rgb8(60, 50, 40, 0);
    trail->minVertexDistance = 0.1f;
    trail->sortingOrder = order::kMark;
    core.Trails.emplace_back(mark);
  }
}

void AddMuzzles(GameObject* tank, TankCore& core) {
  GameObject* muzzle = GameObject::Create("BulletTransform", tank);
  // The barrel ends at 0.38 + 0.25 = 0.63 and the collider's front is at 0.45, so a shell starts
  // ahead of both.
  muzzle->transform().SetLocalPosition({0.72f, 0, 0});
  core.BulletTransform = muzzle;
  for (int i = 0; i < 2; ++i) {
    GameObject* laser = GameObject::Create("LaserTransform", tank);
    // Same distance as the shell's muzzle, with one start point in front of each emitter, 0.13 to
    // either side.
    laser->transform().SetLocalPosition({0.72f, i == 0 ? 0.13f : -0.13f, 0});
    core.LaserTransform[size_t(i)] = laser;
  }
}

void AddSounds(GameObject* tank, TankCore& core) {
  auto* source = tank->AddComponent<AudioSource>();
  source->SetVolume(0.7f);
  core.Source = source;
  // A second AudioSource on a child object can play alongside the first and is not touched by its
  // volume of 0.7.
  GameObject* engine = GameObject::Create("Engine", tank);
  core.FireSource = engine->AddComponent<AudioSource>();
  core.TankSound = GameClips::Get(clip_names::kCarEngine);
  core.ShotFiring = GameClips::Get(clip_names::kTankShot);
  core.LaserShootSound = GameClips::Get(clip_names::kGunShot);
  core.LaserBonusSound = GameClips::Get(clip_names::kPowerUp);
  core.ShieldOnSound = GameClips::Get(clip_names::kPowerUp);
  core.ShieldOffSound = GameClips::Get(clip_names::kLandLight);
  core.ToySound = GameClips::Get(clip_names::kJump);
  core.powerUp = GameClips::Get(clip_names::kLapDing);
}

void SetSide(const TankDef& def, TankCore& core) {
  if (def.mode != TankMode::kFlag)
    return;
  core.IsCaptureFlag = true;
  core.isRed = def.redSide;
  // A red tank looks for the blue flag and brings it to the red base; these tags are the ones
  // BuildFlags puts on the zones. Outside capture the flag the defaults stay.
  core.FlagTag = std::string(def.redSide ? tank_tags::kBlueFlag : tank_tags::kRedFlag);
  core.MyBaseTag = std::string(def.redSide ? tank_tags::kRedBase : tank_tags::kBlueBase);
  core.StartTag = std::string(def.redSide ? tank_tags::kRedTeam : tank_tags::kBlueTeam);
}

// The tag that a tank's projectiles and its bot script are given in capture the flag; a red tank
// gets the blue side's.
std::string EnemyTag(const TankDef& def) {
  if (def.mode != TankMode::kFlag)
    return "";
  return std::string(def.redSide ? tank_tags::kBlueTeam : tank_tags::kRedTeam);
}

}  // namespace

TankCore* BuildTank(GameObject* parent, const TankDef& def, const std::array<GameObject*, 5>& icons,
                    Button* button) {
  GameObject* tank = GameObject::Create(def.name, parent);
  // Tanks of both sides start with this shared tag; in capture the flag, FlagGameController::Retag
  // replaces it when the match starts.
  tank->SetTag(std::string(tank_tags::kPlayer));
  tank->SetLayer(tank_tags::kTankLayer);
  auto* rb = tank->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(5);
  rb->SetDrag(12);
  // Keeps knocks from turning the tank, whose facing is also its line of fire.
  rb->SetFreezeRotation(true);
  auto* box = tank->AddComponent<BoxCollider2D>();
  box->SetSize({0.9f, 0.8f});

  TankCore* core = nullptr;
  if (def.bot) {
    auto* ai = tank->AddComponent<TankAI>();
    ai->MyTag = EnemyTag(def);
    core = ai;
  } else {
    auto* human = tank->AddComponent<TankScript>();
    human->player = def.player;
    human->CornerButton = button;
    // A human tank may come without a corner button; then nothing is bound and CornerButton stays
    // null.
    if (button != nullptr)
      button->Bind(human, "Tap");
    core = human;
  }
  const std::array<GameObject*, 2> heads = AddPicture(tank, def);
  core->TankHead = {heads[0], heads[1]};
  for (size_t i = 0; i < icons.size(); ++i)
    core->Bullet[i] = icons[i];
  AddMuzzles(tank, *core);
  AddTrails(tank, *core);
  AddSounds(tank, *core);
  SetSide(def, *core);
  core->Deathmatch = def.mode == TankMode::kDeathmatch;
  // The shrink takes most of its ten seconds to reach its size and comes back as quickly.
  core->scalingRate = 0.3f;

  GameObject* shield = GameObject::Create("Shield", tank);
  AddSprite(shield, "Bubble", {0, 0}, 0, {1.5f, 1.5f}, Color::Rgb8(120, 200, 255, 70),
            Sprite::Circle(), order::kTank + 7);
  AddSprite(shield, "Rim", {0, 0}, 0, {1.5f, 1.5f}, Color::Rgb8(160, 225, 255, 220),
            Sprite::Ring(0.08f), order::kTank + 7);
  shield->SetActive(false);
  core->Shield = shield;

  GameObject* flag = GameObject::Create("Flag", tank);
  // Index 1 is blue and 0 red, so a red tank shows a blue flag. The object is made in every mode
  // but stays hidden unless a script shows it.
  const Color flagColour = PartySlots::Colour(def.redSide ? 1 : 0);  // the enemy's flag
  AddSprite(flag, "Pole", {-0.2f, 0.1f}, 0, {0.06f, 0.6f}, Color::Rgb8(60, 50, 40), Sprite::Rect(),
            order::kTank + 8);
  AddSprite(flag, "Cloth", {-0.02f, 0.28f}, -90, {0.3f, 0.34f}, flagColour, Sprite::Triangle(),
            order::kTank + 8);
  flag->SetActive(false);
  core->Flag = flag;

  const ProjectileDef shell{def.mode, false, EnemyTag(def), def.colour};
  core->Shell = ShellPrefab(shell);
  // A copy with one field changed, so bolt and shell agree on mode, target tag and colour.
  ProjectileDef laser = shell;
  laser.laser = true;
  core->Laser = ShellPrefab(laser);
  core->BigExplosion = BigExplosionPrefab();
  core->TankBody = WreckPrefab();
  core->StarEffect = StarEffectPrefab();
  // Switched off last, with everything wired; the tank takes no part in play until it is
  // activated.
  tank->SetActive(false);
  return core;
}

}  // namespace sg::tank_scene
