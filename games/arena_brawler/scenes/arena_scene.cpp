/*
 * Assembles an arena for a scene name: camera, floor, player setup, bots, then HUD and labels. The
 * player's character is not built directly; the follow component on the camera gets a template for
 * every look, with the start and yaw to use. The bots are built on the spot. The order matters,
 * since the labels look up name holders that BuildFighter makes, and the follow component needs
 * objects from the finished HUD.
 */
#include "games/arena_brawler/scenes/arena_scene.h"

#include <cmath>
#include <vector>

#include "common/ui_kit.h"
#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/arenas/arena_layouts.h"
#include "games/arena_brawler/characters/character_looks.h"
#include "games/arena_brawler/follow_our_player.h"
#include "games/arena_brawler/global.h"
#include "games/arena_brawler/scenes/arena_floor.h"
#include "games/arena_brawler/scenes/arena_hud.h"
#include "games/arena_brawler/scenes/character_builder.h"
#include "games/arena_brawler/w_camera_follow.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics3d/physics.h"
#include "platform/prefs/pref_store.h"
#include "platform/screen/screen.h"
#include "shell/service.h"

namespace sg {

namespace {

constexpr float kRadToDeg = 57.2957795f;
constexpr float kCameraPitch = 54;
constexpr float kFieldOfView = 50;
constexpr float kCameraHeight = 18, kCameraBack = -13;

// Yaw is measured from +z towards +x, hence x before z in atan2. A start at (5, 0) gives -90,
// facing -x; one at (0, -8) gives 0, facing +z.
float FacingMiddle(Vec2 at) {
  return std::atan2(-at.x, -at.y) * kRadToDeg;
}

// The glowing ring on the floor under the player's character.
void AddPlayerRing() {
  GameObject* ring = GameObject::Create("OurPlayerRing");
  // Raised just off the floor at 0, so that the two surfaces do not flicker through each other.
  ring->transform().SetPosition({0, 0.02f, 0});
  ring->transform().SetLocalScale({1.6f, 0.01f, 1.6f});
  auto* renderer = ring->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kCylinder;
  auto material = Material::Create("PlayerRing", Color::Rgb8(255, 245, 170));
  material->emission = 0.85f;
  renderer->SetSharedMaterial(material);
  renderer->castShadows = false;
  ring->AddComponent<FollowOurPlayer>();
}

}  // namespace

void BuildArenaScene(const std::string& scene) {
  Screen::SetOrientation(ScreenOrientation::kPortrait);
  Physics::SetGravity({0, -9.81f, 0});
  const arena_layouts::ArenaLayout* layout = arena_layouts::ArenaLayoutOf(scene);
  // An unknown name leaves the scene empty, with only the orientation and gravity set.
  if (layout == nullptr)
    return;

  GameObject* global = GameObject::Create("Global");
  global->AddComponent<Global>();
  GameObject* cameraObject = ui::MakeMainCamera(layout->sky);
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = kFieldOfView;
  camera->viewportMin = {0, arena_scene::kBottomBand / 1920};
  camera->viewportMax = {1, 1 - arena_scene::kTopBand / 1920};
  cameraObject->transform().SetEulerAngles({kCameraPitch, 0, 0});
  cameraObject->AddComponent<Service>();

  arena_scene::BuildArenaFloor(*layout);

  // The player's character is the chosen one; the bots wear the five other looks.
  const int chosen = PlayerPrefs::GetInt(arena_keys::kCurrentChar, 1);
  // The first start is the player's, so a layout must have at least one.
  const Vec2 playerStart = layout->starts.front();
  auto* follow = cameraObject->AddComponent<WCameraFollow>();
  follow->Yoffset = kCameraHeight;
  follow->Zoffset = kCameraBack;
  for (const arena_characters::CharacterLook& look : arena_characters::CharacterLooks())
    follow->chars.push_back(arena_scene::PlayerTemplate(look, Application::autopilot()));
  follow->playerStart = {playerStart.x, 0, playerStart.y};
  follow->playerYaw = FacingMiddle(playerStart);
  cameraObject->transform().SetPosition(
      {playerStart.x, kCameraHeight, playerStart.y + kCameraBack});

  GameObject* bots = GameObject::Create("Bots");
  std::vector<GameObject*> botList;
  size_t start = 1;
  for (const arena_characters::CharacterLook& look : arena_characters::CharacterLooks()) {
    // With look 3 chosen, looks 1, 2, 4, 5 and 6 take starts 1 to 5. The index moves on only when
    // a bot is placed, and a layout with fewer starts gets fewer bots.
    if (look.number == chosen || start >= layout->starts.size())
      continue;
    const Vec2 at = layout->starts[start++];
    GameObject* bot = GameObject::Create("Bot " + std::to_string(look.number), bots);
    bot->transform().SetPosition({at.x, 0, at.y});
    bot->transform().SetEulerAngles({0, FacingMiddle(at), 0});
    arena_scene::BuildFighter(*bot, look, false, false);
    botList.push_back(bot);
  }
  AddPlayerRing();

  const arena_scene::Hud hud = arena_scene::BuildArenaHud(layout->title);
  follow->SizeUp = hud.sizeUp;
  follow->Continuebutton = hud.continuePanel;
  arena_scene::BuildNameLabels(botList, *camera);
}

}  // namespace sg
