/*
 * Builds the people of the game: the climber, the enemies and the bosses. Rows of LookData
 * describe how each one looks, BuildLook turns a row into a figure with a ragdoll and, where
 * wanted, the colliders that bullets hit, and LookPrefab wraps that as a recipe. EnemyTemplate and
 * BuildClimber put the game's components around such a look and connect them to a gun. The enemy
 * is a recipe that can be run again and again, while the climber is built at once as a single
 * object.
 */
#include "games/stairs_shooter/scenes/figure_looks.h"

#include <string>

#include "common/figure/figure_builder.h"
#include "common/figure/ragdoll.h"
#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/character_graphics.h"
#include "games/stairs_shooter/characters_spawn_effect.h"
#include "games/stairs_shooter/cj_character_movement.h"
#include "games/stairs_shooter/enemy_shooter.h"
#include "games/stairs_shooter/gun_shooter.h"
#include "games/stairs_shooter/guns.h"
#include "games/stairs_shooter/player_gun.h"
#include "games/stairs_shooter/scenes/effect_templates.h"
#include "games/stairs_shooter/scenes/gun_templates.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"

namespace sg::stairs_scene {

namespace {

using figure::FigureLook;
using figure::Silhouette;

// Used both for the gunHeight stored with a look and for the place of the gun holder, so the two
// agree: 0.55 for a figure of height 1, 0.715 for a boss of 1.3.
constexpr float kGunHeight = 0.55f;  // fraction of the figure's height

// The tables fill this by position, so a change in the order of the fields must be carried into
// each row. The name is a bare pointer and needs a string that lives as long as the program, such
// as a literal.
struct LookData {
  const char* name;
  Silhouette silhouette;
  Color body, clothing, hair;
  Color blood;
  float height;
};

// When hittable is false the function stops after the figure, and graphics->head and
// graphics->body are left unset.
void BuildLook(GameObject& root, const LookData& data, bool hittable) {
  auto* graphics = root.AddComponent<stairs::CharacterGraphics>();
  graphics->enemyName = data.name;
  graphics->bloodColor = data.blood;
  FigureLook look;
  look.silhouette = data.silhouette;
  look.body = data.body;
  look.clothing = data.clothing;
  look.hair = data.hair;
  look.height = data.height;
  const figure::FigureParts parts = figure::BuildFigure(root, look, "Idle");
  graphics->animator = parts.animator;
  graphics->figureRoot = parts.root;
  graphics->ragdoll = figure::AddRagdoll(parts, data.silhouette);
  graphics->gunHeight = data.height * kGunHeight;
  if (!hittable)
    return;
  // The pieces bullets tell apart stay upright whichever way the figure turns.
  GameObject* head = GameObject::Create("Head", &root);
  head->SetTag(std::string(stairs::kEnemyHeadTag));
  head->transform().SetLocalPosition({0, data.height * 0.85f, 0});
  // Sizes follow the height. At height 1 the head circle runs from 0.71 to 0.99 and the body box
  // below from 0.14 to 0.70, so they do not overlap and a hit at one point belongs to only one of
  // them. Keep that gap when changing the numbers.
  head->AddComponent<CircleCollider2D>()->SetRadius(data.height * 0.14f);
  graphics->head = head;
  GameObject* body = GameObject::Create("Body", &root);
  body->SetTag(std::string(stairs::kEnemyBodyTag));
  body->transform().SetLocalPosition({0, data.height * 0.42f, 0});
  body->AddComponent<BoxCollider2D>()->SetSize({data.height * 0.34f, data.height * 0.56f});
  graphics->body = body;
}

// The data is captured by value because the recipe outlives the call: ClimberLook passes a
// temporary that is gone by the time the recipe runs.
Prefab LookPrefab(const LookData& data, bool hittable) {
  return Prefab("Graphics",
                [data, hittable](GameObject& root) { BuildLook(root, data, hittable); });
}

const Color kRed = Color::Rgb8(190, 20, 30);

// Filled on the first call and shared from then on. A new row is enough to add a look, since
// EnemyLooks goes through the whole table.
const std::vector<LookData>& EnemyData() {
  static const std::vector<LookData> data = {
      {"打手", Silhouette::kEnemy, Color::Rgb8(200, 60, 60), Color::Rgb8(50, 50, 60),
       Color::Rgb8(40, 40, 40), kRed, 1.0f},
      {"劫匪", Silhouette::kEnemy, Color::Rgb8(80, 150, 80), Color::Rgb8(70, 60, 50),
       Color::Rgb8(90, 60, 30), kRed, 1.0f},
      {"杀手", Silhouette::kEnemy, Color::Rgb8(110, 115, 130), Color::Rgb8(40, 42, 50),
       Color::Rgb8(20, 20, 24), kRed, 1.0f},
      {"飞车党", Silhouette::kEnemy, Color::Rgb8(140, 80, 190), Color::Rgb8(30, 30, 40),
       Color::Rgb8(200, 160, 60), kRed, 1.0f},
  };
  return data;
}

const std::vector<LookData>& BossData() {
  static const std::vector<LookData> data = {
      {"黑帮老大", Silhouette::kBrawler, Color::Rgb8(35, 35, 40), Color::Rgb8(25, 25, 30),
       Color::Rgb8(230, 190, 60), Color::Rgb8(120, 0, 10), 1.3f},
      {"铁拳", Silhouette::kBrawler, Color::Rgb8(180, 90, 30), Color::Rgb8(60, 40, 30),
       Color::Rgb8(30, 20, 20), Color::Rgb8(140, 10, 20), 1.3f},
      {"独眼龙", Silhouette::kBrawler, Color::Rgb8(90, 30, 110), Color::Rgb8(30, 30, 30),
       Color::Rgb8(200, 200, 210), Color::Rgb8(90, 200, 60), 1.3f},
  };
  return data;
}

// The gun sits at chest height, a little in front of the figure so that it always reads.
GameObject* GunHolder(GameObject& parent, const char* name, float height) {
  GameObject* holder = GameObject::Create(name, &parent);
  // The camera looks from negative z, so -0.32 brings the gun toward the viewer and keeps the body
  // from hiding it.
  holder->transform().SetLocalPosition({0, height * kGunHeight, -0.32f});
  return holder;
}

}  // namespace

Prefab ClimberLook() {
  return LookPrefab({"Climber", Silhouette::kClimber, Color::Rgb8(255, 150, 40),
                     Color::Rgb8(40, 70, 140), Color::Rgb8(90, 50, 30), kRed, 1.0f},
                    false);
}

// The order follows the table, and each call makes a fresh list of recipes.
std::vector<Prefab> EnemyLooks() {
  std::vector<Prefab> looks;
  for (const LookData& data : EnemyData())
    looks.push_back(LookPrefab(data, true));
  return looks;
}

std::vector<Prefab> BossLooks() {
  std::vector<Prefab> looks;
  for (const LookData& data : BossData())
    looks.push_back(LookPrefab(data, true));
  return looks;
}

Prefab EnemyTemplate() {
  return Prefab("Enemy", [](GameObject& root) {
    auto* character = root.AddComponent<stairs::Character>();
    character->life = 5;
    character->RandomizeGraphics = true;
    auto* movement = root.AddComponent<stairs::CJCharacterMovement>();
    movement->currentChar = character;
    movement->jumpHeight = 0.35f;
    root.AddComponent<stairs::CharactersSpawnEffect>()->currentChar = character;
    // Gives the character a look from the outset, the first in the table, so Graphics is set even
    // before another is picked. The temporary list lives until the end of this statement, long
    // enough for front() to be used.
    character->Graphics = EnemyLooks().front().Instantiate(&root);
    auto* shooter = root.AddComponent<stairs::EnemyShooter>();
    GameObject* holder = GunHolder(root, "GunHolder", 1.0f);
    character->gunHolder = holder;
    GameObject* gun = BuildEnemyGun(*holder);
    shooter->EnemyGun = gun;
    // The gun's parts are found by name. Without a child called "Mirror" the pointer is null, and
    // the tip and the gun's picture stay unset; renaming these children in the gun's template
    // would cause that without a compile error.
    GameObject* mirror =
        gun->transform().Find("Mirror") ? &gun->transform().Find("Mirror")->gameObject() : nullptr;
    character->gunMount = mirror;
    if (mirror != nullptr) {
      if (Transform* tip = mirror->transform().Find("Tip"))
        shooter->EnemyGunTip = &tip->gameObject();
      if (Transform* picture = mirror->transform().Find("Graphics"))
        character->GunGraphics = &picture->gameObject();
    }
    shooter->EnemyBullet = EnemyBulletTemplate();
    shooter->GunShotParticle = MuzzleFlashTemplate();
    // Each enemy has its own source, so shots from several enemies can sound at the same time.
    auto* sound = root.AddComponent<AudioSource>();
    sound->clip = GameClips::Get(clip_names::kGunShot);
    sound->SetVolume(0.5f);
    shooter->sound = sound;
  });
}

GameObject* BuildClimber() {
  GameObject* root = GameObject::Create("Player");
  // Switched off before any component is added, so that they wake only when the player is
  // activated, with their fields already filled in.
  root->SetActive(false);
  auto* character = root->AddComponent<stairs::Character>();
  character->isPlayer = true;
  character->RandomizeGraphics = false;
  character->life = 1;
  auto* movement = root->AddComponent<stairs::CJCharacterMovement>();
  movement->currentChar = character;
  movement->jumpHeight = 0.35f;
  character->Graphics = ClimberLook().Instantiate(root);

  GameObject* mount = GunHolder(*root, "GunMount", 1.0f);
  auto* playerGun = mount->AddComponent<stairs::PlayerGun>();
  playerGun->shopItems = stairs::GunShopRow();
  playerGun->linkedGuns = GunTemplates();
  // The climber starts with the first gun in the list, so GunTemplates must return at least one,
  // and its root must carry a GunShooter, whose fields are read just below.
  GameObject* gun = playerGun->linkedGuns.front().Instantiate(mount);
  auto* shooter = gun->GetComponent<stairs::GunShooter>();
  // PlayerGun and Character both keep pointers into this one gun. Code that swaps the gun has to
  // renew all of them together, or some would still point at the old one.
  playerGun->shooter = shooter;
  playerGun->gunTransform = gun;
  playerGun->gunTip = shooter->tip;
  playerGun->gunLine = shooter->line;
  character->GunGraphics = shooter->graphics;
  character->gunMount = shooter->mirror;
  return root;
}

}  // namespace sg::stairs_scene
