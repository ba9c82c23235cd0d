#include "games/rugby/scenes/in_game_scene.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/rugby/canvas_script.h"
#include "games/rugby/field/rugby_field.h"
#include "games/rugby/glq_camera_controller.h"
#include "games/rugby/glq_game_manager.h"
#include "games/rugby/glq_menu.h"
#include "games/rugby/rugby_layers.h"
#include "games/rugby/scenes/pitch_builder.h"
#include "games/rugby/scenes/rugby_hud.h"
#include "games/rugby/scenes/runner_prefabs.h"
#include "games/rugby/win_camera.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/screen/screen.h"
#include "shell/service.h"

namespace sg {

namespace {

// The main camera looks down the pitch towards the blue end zone from behind the player.
constexpr Vec3 kCameraOffset{-12, 14, 0};
constexpr float kCameraPitch = 44;
constexpr float kFieldOfView = 50;
// The match clock, in game seconds (one minute of real time at the match's time scale).
constexpr float kMatchSeconds = 90;

void ViewBetweenStrips(Camera& camera) {
  camera.orthographic = false;
  camera.fieldOfView = kFieldOfView;
  camera.viewportMin = {0, rugby_scene::kBottomBar / 1920};
  camera.viewportMax = {1, 1 - rugby_scene::kTopBar / 1920};
}

GameObject* Effect(const char* name, Vec3 at, Color colour, float size) {
  GameObject* root = GameObject::Create(name);
  root->transform().SetPosition(at);
  root->transform().SetLocalScale(Vec3::One() * size);
  auto* renderer = root->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kSphere;
  auto glow = Material::Create(name, colour);
  glow->emission = 0.9f;
  renderer->SetSharedMaterial(glow);
  renderer->castShadows = false;
  root->SetActive(false);
  return root;
}

}  // namespace

void BuildInGameScene() {
  Screen::SetOrientation(ScreenOrientation::kPortrait);
  const rugby_field::FieldLayout field = rugby_field::InGameField();
  DefineRugbyLayers();

  // First in scene order, so that finds by the name "Main Camera" reach it.
  GameObject* cameraObject = ui::MakeMainCamera(theme::kSky);
  auto* camera = cameraObject->GetComponent<Camera>();
  ViewBetweenStrips(*camera);
  cameraObject->transform().SetPosition(GLQGameManager::kPlayerStart + kCameraOffset);
  cameraObject->transform().SetEulerAngles({kCameraPitch, 90, 0});
  auto* service = cameraObject->AddComponent<Service>();
  auto* follow = cameraObject->AddComponent<GLQCameraController>();
  follow->offset = kCameraOffset;
  follow->SetEnabled(false);

  GameObject* winObject = GameObject::Create("WinCamera");
  auto* winCamera = winObject->AddComponent<Camera>();
  ViewBetweenStrips(*winCamera);
  winCamera->backgroundColor = theme::kSky;
  winCamera->fieldOfView = 40;
  winObject->AddComponent<WinCamera>()->Hide();

  rugby_scene::BuildPitch(field);

  GameObject* managerObject = GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<GLQGameManager>();
  manager->teamASpawnPos = field.blue;
  manager->teamBSpawnPos = field.red;
  manager->teamAPlayerTemplate = rugby_scene::BotPrefab(true);
  manager->teamBPlayerTemplate = rugby_scene::BotPrefab(false);
  manager->ballTemplate = rugby_scene::BallPrefab();
  manager->playerTemplate =
      rugby_scene::PlayerPrefab(Application::autopilot(), field.outerHalfLength(), field.halfWidth);
  manager->TeamAgroup = GameObject::Create("TeamAgroup");
  manager->TeamBgroup = GameObject::Create("TeamBgroup");
  manager->timeLeft = kMatchSeconds;
  manager->service = service;

  // The menu's figures stand in the view of the camera's start, around the centre spot.
  GameObject* canvasObject = ui::MakeCanvas();
  auto* menu = canvasObject->AddComponent<GLQMenu>();
  menu->playerDummy = rugby_scene::MenuFigure("PlayerDummy", true, "Carry", {-2, 0, 0}, 270);
  menu->ballDummy = rugby_scene::MenuBall({-3.2f, 0.25f, 1.6f});
  menu->player2 = rugby_scene::MenuFigure("Player2", false, "Idle2", {3, 0, -3.5f}, 250);
  menu->player3 = rugby_scene::MenuFigure("Player3", false, "Idle", {3.5f, 0, 3.5f}, 290);
  menu->gmScript = manager;

  auto* screens = canvasObject->AddComponent<CanvasScript>();
  screens->gmScript = manager;
  menu->cScript = screens;
  const Vec3 view = cameraObject->transform().position() + Vec3{9, -8, 0};
  screens->Center = Effect("Center", view + Vec3{0, 0, -3}, theme::kGold, 1.2f);
  screens->CenterTwo = Effect("CenterTwo", view + Vec3{0, 0, 3}, theme::kPink, 1.2f);
  rugby_scene::BuildHud(*screens, *menu, *manager, *service, *camera);
}

}  // namespace sg
