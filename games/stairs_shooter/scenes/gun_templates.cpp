/*
 * Turns every row of the gun list into a prefab whose builder adds a GunShooter to the root and
 * copies the gun's numbers into it. The picture, the muzzle and the aim line hang under one
 * "Mirror" child, so turning that child turns them together while the root stays free to tilt. The
 * enemies' gun shares the picture code and the muzzle position, but gets no shooter, line or
 * sound.
 */
#include "games/stairs_shooter/scenes/gun_templates.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "games/stairs_shooter/gun_line.h"
#include "games/stairs_shooter/gun_shooter.h"
#include "games/stairs_shooter/guns.h"
#include "games/stairs_shooter/scenes/effect_templates.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"

namespace sg::stairs_scene {

namespace {

// The size is applied as a scale, so it equals the box's extent only with a box mesh one unit
// wide.
void Piece(GameObject& parent, const char* name, Vec3 centre, Vec3 size, const MaterialPtr& m) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(centre);
  go->transform().SetLocalScale(size);
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kBox;
  renderer->SetSharedMaterial(m);
}

// A gun drawn along +x from its grip: barrel, body and grip; a drum for the revolver, a
// magazine for the Uzi, a long pump for the shotgun.
GameObject* GunPicture(GameObject& parent, const stairs::GunInfo& gun) {
  GameObject* graphics = GameObject::Create("Graphics", &parent);
  const auto body = Material::Create("Gun", gun.color);
  const auto dark = Material::Create("GunDark", Color::Rgb8(30, 30, 36));
  const float length = gun.barrelLength;
  // Centred at half its length, the barrel starts at the grip (x = 0) and ends at x = length, the
  // point where the callers put "Tip".
  Piece(*graphics, "Barrel", {length / 2, 0.035f, 0}, {length, 0.05f, 0.05f}, body);
  Piece(*graphics, "Body", {0.07f, 0.02f, 0}, {0.16f, 0.08f, 0.06f}, body);
  Piece(*graphics, "Grip", {0.0f, -0.05f, 0}, {0.06f, 0.12f, 0.05f}, dark);
  // The extra part is chosen by the exact item name; a gun with any other name gets just the three
  // common pieces, with no error.
  const std::string& name = gun.item.name;
  if (name == "Revolver")
    Piece(*graphics, "Drum", {0.12f, 0.03f, 0}, {0.07f, 0.07f, 0.08f}, dark);
  if (name == "Uzi")
    Piece(*graphics, "Magazine", {0.1f, -0.08f, 0}, {0.04f, 0.14f, 0.04f}, dark);
  // The pump scales with the barrel: centred at 0.6 of the length and 0.35 long, it covers 0.425
  // to 0.775 of it.
  if (name == "Shotgun")
    Piece(*graphics, "Pump", {length * 0.6f, 0.0f, 0}, {length * 0.35f, 0.05f, 0.06f}, dark);
  return graphics;
}

void BuildGun(GameObject& root, const stairs::GunInfo& gun) {
  auto* shooter = root.AddComponent<stairs::GunShooter>();
  shooter->numberOfShots = gun.numberOfShots;
  shooter->delayBetweenShots = gun.delayBetweenShots;
  shooter->bulletDamage = gun.bulletDamage;
  shooter->ySpread = gun.ySpread;
  shooter->bulletTemplate = BulletTemplate();
  GameObject* mirror = GameObject::Create("Mirror", &root);
  shooter->mirror = mirror;
  shooter->graphics = GunPicture(*mirror, gun);
  GameObject* tip = GameObject::Create("Tip", mirror);
  tip->transform().SetLocalPosition({gun.barrelLength, 0.035f, 0});
  shooter->tip = tip;

  GameObject* line = GameObject::Create("Line", mirror);
  // Starts 0.05 beyond the muzzle, at the barrel's height, so the line doesn't overlap the barrel.
  line->transform().SetLocalPosition({gun.barrelLength + 0.05f, 0.035f, 0});
  auto* drawn = line->AddComponent<LineRenderer>();
  // The points are local, so the line follows the root's tilt and the mirror's turn without being
  // rewritten.
  drawn->useWorldSpace = false;
  drawn->positions = {{0, 0, 0}, {1, 0, 0}};
  drawn->startWidth = 0.04f;
  drawn->endWidth = 0.012f;
  drawn->startColor = Color{1, 1, 1, 0.9f};
  drawn->endColor = Color{1, 1, 1, 0.15f};
  drawn->sortingOrder = 30;
  auto* aim = line->AddComponent<stairs::GunLine>();
  aim->rotating = &root;
  aim->startingX = 2.2f;
  aim->maxXOffset = 1.2f;
  shooter->line = line;

  auto* sound = root.AddComponent<AudioSource>();
  sound->clip = GameClips::Get(clip_names::kGunShot);
  sound->SetVolume(0.5f);
  shooter->sound = sound;
}

}  // namespace

std::vector<Prefab> GunTemplates() {
  std::vector<Prefab> templates;
  for (const stairs::GunInfo& gun : stairs::Guns()) {
    // The gun is captured by value because the builder runs after this loop, when the reference is
    // gone.
    templates.emplace_back(gun.item.name, [gun](GameObject& root) { BuildGun(root, gun); });
  }
  return templates;
}

GameObject* BuildEnemyGun(GameObject& parent) {
  GameObject* gun = GameObject::Create("EnemyGun", &parent);
  GameObject* mirror = GameObject::Create("Mirror", gun);
  // Only the colour is set; the length stays GunInfo's default, and the picture and the tip both
  // read it from here so that they agree.
  stairs::GunInfo look;
  look.color = Color::Rgb8(45, 45, 50);
  GunPicture(*mirror, look);
  GameObject* tip = GameObject::Create("Tip", mirror);
  tip->transform().SetLocalPosition({look.barrelLength, 0.035f, 0});
  return gun;
}

}  // namespace sg::stairs_scene
