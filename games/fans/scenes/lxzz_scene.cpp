/*
 * Builds the match scene and connects its parts. The layout from LXZZField fixes where characters
 * and fans stand. Characters are built before the labels that follow them, and the HUD comes last,
 * so the stick, the size-up text and the eliminated screen are handed back to the player, the
 * camera and the kill events at the end. Service, FSGlobal and LCameraFollow all live on the
 * camera's object.
 */
#include "games/fans/scenes/lxzz_scene.h"

#include <vector>

#include "common/random_name1.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/fans/ai_manager.h"
#include "games/fans/control_script.h"
#include "games/fans/fs_global.h"
#include "games/fans/kill_event.h"
#include "games/fans/l_camera_follow.h"
#include "games/fans/scenes/character_builder.h"
#include "games/fans/scenes/fan_builder.h"
#include "games/fans/scenes/fans_hud.h"
#include "games/fans/scenes/field_builder.h"
#include "games/fans/tap_to_start.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/screen/screen.h"
#include "shell/service.h"

namespace sg {

namespace {
// The camera looks down on the player from its height and distance (LCameraFollow keeps them).
constexpr float kCameraPitch = 40;
constexpr float kFieldOfView = 34;
// The HUD's top strip (250 of the 1920 reference units) is not part of the view of the field.
constexpr float kViewTop = 1 - 250.0f / 1920.0f;
}  // namespace

void BuildLXZZScene(int fanCount) {
  Screen::SetOrientation(ScreenOrientation::kPortrait);
  const fans_field::FieldLayout field = fans_field::LXZZField(fanCount);

  // The camera comes first in scene order, so that finds by the name "Main Camera" reach it.
  GameObject* cameraObject = ui::MakeMainCamera(theme::kSky);
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = kFieldOfView;
  camera->viewportMax = {1, kViewTop};
  cameraObject->transform().SetEulerAngles({kCameraPitch, 0, 0});
  auto* service = cameraObject->AddComponent<Service>();
  auto* global = cameraObject->AddComponent<FSGlobal>();
  auto* follow = cameraObject->AddComponent<LCameraFollow>();
  GameObject::Create("RandomName")->AddComponent<RandomName1>();

  fans_scene::BuildField(field);

  const Prefab burst = fans_scene::BurstPrefab();
  GameObject* characters = GameObject::Create("Characters");
  std::vector<fans_scene::LabelledCharacter> labelled;
  std::vector<KillEvent*> kills;
  // Stays null when no entrant is the player's; the camera placing and the stick are then skipped.
  GameObject* player = nullptr;
  for (const fans_field::Entrant& entrant : field.entrants) {
    const fans_scene::CharacterParts parts =
        fans_scene::BuildCharacter(characters, entrant, field, burst, Application::autopilot());
    global->OurPlayers.emplace_back(parts.root);
    labelled.push_back({parts.nameHolder, entrant.colour, entrant.player});
    // Each character must have a KillEvent on or below its root, as the pointer is used unchecked
    // at the end.
    kills.push_back(parts.root->GetComponentInChildren<KillEvent>());
    if (entrant.player)
      player = parts.root;
  }
  follow->FollowedObject = player;
  if (player != nullptr) {
    const Vec3 at = player->transform().position();
    // For a player at height 0 the downward angle to it is atan(18 / 25), about 36 degrees. The
    // camera pitches 40, so the player appears a little above the middle of the view.
    cameraObject->transform().SetPosition({at.x, 18, at.z - 25});
  }

  const Prefab fan = fans_scene::FanPrefab();
  GameObject* fans = GameObject::Create("Fans");
  for (const Vec2& at : field.fans)
    fan.Instantiate({at.x, field.surface, at.y}, Quat::Identity(), fans);

  GameObject* managerObject = GameObject::Create("AiManager");
  auto* aiManager = managerObject->AddComponent<AiManager>();
  aiManager->bonus = fan;
  // OurPlayers holds every entrant, so the group includes the player's character too.
  for (const Ref<GameObject>& character : global->OurPlayers)
    aiManager->playAiGroup.push_back(character);
  // Off while the start screen is up; TapToStart::StartGame enables it.
  aiManager->SetEnabled(false);

  fans_scene::BuildCharacterLabels(labelled, *camera);
  const fans_scene::Hud hud = fans_scene::BuildHud(*global, *service, *aiManager);
  follow->SizeUp = hud.sizeUp;
  if (player != nullptr)
    player->GetComponent<ControlScript>()->joystick = hud.joystick;
  // All characters share the one eliminated screen and its retry button, which exist only now that
  // the HUD is built.
  for (KillEvent* kill : kills) {
    kill->text = hud.eliminatedScreen;
    kill->button = hud.retryOnEliminated;
  }
}

}  // namespace sg
