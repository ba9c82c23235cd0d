#include "games/rugby/scenes/in_game_scene.h"

#include <cmath>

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
constexpr float kEffectDistance = 14;

void ViewBetweenStrips(Camera& camera) {
  camera.orthographic = false;
  camera.fieldOfView = kFieldOfView;
  camera.viewportMin = {0, rugby_scene::kBottomBar / 1920};
  camera.viewportMax = {1, 1 - rugby_scene::kTopBar / 1920};
}

MeshRenderer* Glow(GameObject* go, Color colour) {
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kSphere;
  auto glow = Material::Create(go->name(), colour);
  glow->emission = 0.9f;
  renderer->SetSharedMaterial(glow);
  renderer->castShadows = false;
  return renderer;
}

// The result screen's two effects share one place: a gold ball, and 2.3 s later a ring of pink
// sparks around it, facing the camera.
GameObject* CentreEffect(Vec3 at) {
  GameObject* root = GameObject::Create("Center");
  root->transform().SetPosition(at);
  root->transform().SetLocalScale(Vec3::One() * 1.1f);
  Glow(root, theme::kGold);
  root->SetActive(false);
  return root;
}
GameObject* RingEffect(Vec3 at, Quat facing) {
  GameObject* root = GameObject::Create("CenterTwo");
  root->transform().SetPosition(at);
  root->transform().SetRotation(facing);
  constexpr int kSparks = 10;
  for (int i = 0; i < kSparks; ++i) {
    const float a = 2 * kPi * float(i) / kSparks;
    GameObject* spark = GameObject::Create("Spark", root);
    spark->transform().SetLocalPosition({1.5f * std::cos(a), 1.5f * std::sin(a), 0});
    spark->transform().SetLocalScale(Vec3::One() * 0.45f);
    Glow(spark, theme::kPink);
  }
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
  // The result screen's effects glow at the top of the view, above its card.
  const Transform& eye = cameraObject->transform();
  const auto inView = [&eye](float right, float up) {
    const Vec3 local = Quat::Euler(-up, right, 0) * Vec3::Forward();
    return eye.position() + eye.rotation() * (local * kEffectDistance);
  };
  screens->Center = CentreEffect(inView(0, 21.5f));
  screens->CenterTwo = RingEffect(inView(0, 21.5f), eye.rotation());
  rugby_scene::BuildHud(*screens, *menu, *manager, *service, *camera);
}

}  // namespace sg
