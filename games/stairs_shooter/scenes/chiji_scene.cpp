/*
 * Assembles the whole scene of the stairs shooter in code: camera, light, backdrop, one object
 * that carries the managers, the interface, and two callbacks that tie the game's state to its
 * screens. BuildChijiScene adds each manager to that one object and then fills its public fields
 * with templates, looks and sounds. The interface is built after the managers, because it looks
 * them up on the same object and writes its texts and images into them. The callbacks run later
 * and find their targets through static instances.
 */
#include "games/stairs_shooter/scenes/chiji_scene.h"

#include "common/casual/game_state_manager.h"
#include "common/casual/screen_manager.h"
#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/ui_kit.h"
#include "games/stairs_shooter/boss_manager.h"
#include "games/stairs_shooter/bullets_manager.h"
#include "games/stairs_shooter/camera_follow.h"
#include "games/stairs_shooter/camera_manager.h"
#include "games/stairs_shooter/character_hits_manager.h"
#include "games/stairs_shooter/character_manager.h"
#include "games/stairs_shooter/enemy_spawner.h"
#include "games/stairs_shooter/exp_level_manager.h"
#include "games/stairs_shooter/game_engine.h"
#include "games/stairs_shooter/game_events_collection.h"
#include "games/stairs_shooter/game_over_gui.h"
#include "games/stairs_shooter/headshot_manager.h"
#include "games/stairs_shooter/particle_stair_color.h"
#include "games/stairs_shooter/player_status_handler.h"
#include "games/stairs_shooter/props_manager.h"
#include "games/stairs_shooter/scenes/chiji_ui.h"
#include "games/stairs_shooter/scenes/effect_templates.h"
#include "games/stairs_shooter/scenes/figure_looks.h"
#include "games/stairs_shooter/scenes/prop_templates.h"
#include "games/stairs_shooter/scenes/stair_templates.h"
#include "games/stairs_shooter/screen_flasher.h"
#include "games/stairs_shooter/sounds_manager.h"
#include "games/stairs_shooter/stairs_autopilot.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "games/stairs_shooter/stairs_manager.h"
#include "games/stairs_shooter/stairs_spawner.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/screen/screen.h"
#include "shell/service.h"

namespace sg {

namespace {

using namespace stairs;

// Each level has its own staircase colour; flights darken upward from it.
const std::vector<Color> kLevelColors = {
    Color::Rgb8(255, 150, 120), Color::Rgb8(120, 200, 255), Color::Rgb8(150, 235, 150),
    Color::Rgb8(255, 210, 110), Color::Rgb8(210, 160, 255), Color::Rgb8(255, 140, 190),
};

// The walls of the play area, moving with the camera: a bullet that flies off ends there.
void AddBounds(GameObject& camera) {
  // A wall is a centre and a size in the camera's local units. The left one, at x -6.2 and 1 wide,
  // has its inner face at -5.7, and the top one has its lower face at 10.5. There is no wall along
  // the bottom.
  struct Wall {
    const char* name;
    Vec2 at, size;
  };
  const Wall walls[] = {{"BoundsLeft", {-6.2f, 0}, {1, 40}},
                        {"BoundsRight", {6.2f, 0}, {1, 40}},
                        {"BoundsTop", {0, 11}, {14, 1}}};
  for (const Wall& wall : walls) {
    GameObject* go = GameObject::Create(wall.name, &camera);
    go->SetTag(std::string(kBoundsTag));
    // Local to the camera, which stands at z < 0: x and y are what the physics reads.
    go->transform().SetLocalPosition({wall.at.x, wall.at.y, 0});
    go->AddComponent<BoxCollider2D>()->SetSize(wall.size);
  }
}

// A city far behind the staircase, so that the climb has depth and a horizon.
void AddBackdrop() {
  GameObject* city = GameObject::Create("Backdrop");
  const Color tones[] = {Color::Rgb8(150, 175, 215), Color::Rgb8(130, 155, 200),
                         Color::Rgb8(165, 190, 225)};
  for (int i = 0; i < 14; ++i) {
    GameObject* tower = GameObject::Create("Tower", city);
    // Varied but the same on each load, since no random number is used: i = 0 gives 6, i = 1 gives
    // 6 + 4 * 1.7 = 12.8, i = 2 gives 6 + 8 * 1.7 = 19.6. The remainder is at most 10, so no tower
    // is taller than 23.
    const float height = 6 + float((i * 37) % 11) * 1.7f;
    const float x = -16 + float(i) * 2.5f;
    // Raising the centre by half the height puts the foot of each tower at y = -8, whatever its
    // height. The depth cycles through 14, 17 and 20 with the same i % 3 that picks the tone, so
    // each depth has a tone of its own.
    tower->transform().SetPosition({x, -8 + height / 2, 14 + float(i % 3) * 3});
    tower->transform().SetLocalScale({2.0f, height, 2.0f});
    auto* look = tower->AddComponent<MeshRenderer>();
    look->mesh = PrimitiveMesh::kBox;
    look->SetSharedMaterial(Material::Create("Tower", tones[i % 3]));
    look->castShadows = false;
  }
}

// Dust drifting through the view in the level's colour, so the air has depth too.
void AddDust(GameObject& camera) {
  GameObject* dust = GameObject::Create("Dust", &camera);
  // Local to the camera: 16 ahead of its starting z of -24 is z = -8, so the dust hangs between
  // the camera and the staircase.
  dust->transform().SetLocalPosition({0, -2, 16});
  auto* particles = dust->AddComponent<ParticleSystem>();
  particles->looping = true;
  particles->duration = 5;
  // Five a second, each living five seconds, settles at about 25 motes in the air.
  particles->rateOverTime = 5;
  particles->startLifetime = 5;
  particles->startSpeed = 0.3f;
  particles->startSize = 0.12f;
  particles->shape = ParticleShape::kSphere;
  particles->shapeRadius = 6;
  // Motes simulated in local space travel with the camera. In world space they would be left
  // behind as it climbs.
  particles->simulateInWorldSpace = false;
  dust->AddComponent<ParticleStairColor>()->particle = particles;
}

// The headshot and coin sounds each get a child object with an AudioSource of its own, so either
// can play without cutting off the other. The landing and losing sounds are handed over as plain
// clips.
void AddSounds(GameObject& managers) {
  auto* sounds = managers.AddComponent<SoundsManager>();
  sounds->gameSounds = {GameClips::Get(clip_names::kLandLight),
                        GameClips::Get(clip_names::kLoseSting)};
  GameObject* headshot = GameObject::Create("HeadshotSound", &managers);
  auto* headshotSource = headshot->AddComponent<AudioSource>();
  headshotSource->clip = GameClips::Get(clip_names::kHit);
  sounds->HeadshotSound = headshotSource;
  GameObject* coin = GameObject::Create("CoinSound", &managers);
  auto* coinSource = coin->AddComponent<AudioSource>();
  coinSource->clip = GameClips::Get(clip_names::kPowerUp);
  sounds->CoinSound = coinSource;
}

}  // namespace

// Order matters here: layers, then camera, then managers, then the interface, then the callbacks.
void BuildChijiScene() {
  Screen::SetOrientation(ScreenOrientation::kPortrait);
  // The calls are made for their effect. BulletLayer defines the bullets' layer and its collision
  // rule on first use, so both are in place before any object is built.
  OldStairsLayer();
  stairs_scene::BulletLayer();

  // The camera comes first in scene order: the host and the game find "Main Camera" by name.
  GameObject* cameraObject = ui::MakeMainCamera(Color::Rgb8(175, 205, 240));
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 30;
  // The farthest towers stand at z = 20, 44 units from the camera's start, well inside this range.
  camera->farClipPlane = 200;
  cameraObject->transform().SetPosition({0, 1.2f, -24});
  // One Service is shared: the engine below and the interface both receive this pointer.
  auto* service = cameraObject->AddComponent<Service>();
  cameraObject->AddComponent<CameraFollow>()->followSpeed = 2;
  cameraObject->AddComponent<CameraManager>()->horizontalResolution = 1500;
  AddBounds(*cameraObject);
  AddDust(*cameraObject);

  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({40, 35, 0});
  sun->AddComponent<Light>()->intensity = 1.05f;
  AddBackdrop();

  GameObject* managers = GameObject::Create("GameManager");
  // Fields are assigned once AddComponent has returned, so code that a component runs while it is
  // being added must not count on them.
  managers->AddComponent<PlayerStatusHandler>();
  auto* states = managers->AddComponent<casual::GameStateManager>();
  managers->AddComponent<casual::ScreenManager>();
  managers->AddComponent<StairsSpawner>();
  auto* staircase = managers->AddComponent<StairsManager>();
  staircase->stairsTemplates = stairs_scene::StairTemplates();
  staircase->levelColors = kLevelColors;
  managers->AddComponent<PropsManager>()->PropsList = stairs_scene::PropTemplates();
  auto* figures = managers->AddComponent<CharacterManager>();
  figures->CharactersGraphics = stairs_scene::EnemyLooks();
  figures->walkparticleTemplate = stairs_scene::WalkPuffTemplate();
  managers->AddComponent<EnemySpawner>()->CharTemplate = stairs_scene::EnemyTemplate();
  managers->AddComponent<BossManager>()->bossGraphics = stairs_scene::BossLooks();
  auto* bullets = managers->AddComponent<BulletsManager>();
  bullets->hitBulletTemplate = stairs_scene::ImpactTemplate();
  bullets->hitCharacterTemplate = stairs_scene::BloodBurstTemplate();
  managers->AddComponent<HeadshotManager>();
  managers->AddComponent<CharacterHitsManager>();
  managers->AddComponent<ScreenFlasher>();
  managers->AddComponent<ExpLevelManager>();
  managers->AddComponent<GameEventsCollection>();
  AddSounds(*managers);
  auto* engine = managers->AddComponent<GameEngine>();
  engine->coin = stairs_scene::CoinTemplate();
  engine->service = service;
  // BuildClimber returns the player switched off, and nothing in this function switches it on.
  engine->playerObject = stairs_scene::BuildClimber();
  if (Application::autopilot())
    managers->AddComponent<StairsAutopilot>();

  // Needs the managers above to be in place: it fetches the screen, flash, headshot, hit, level,
  // boss and event managers from this object and uses the pointers directly.
  stairs_scene::BuildChijiUi(*managers, service);

  // The callbacks capture nothing and look the instances up when they run, so they hold no pointer
  // that could outlive the scene. The in-game screen is asked for before StartGame, so its display
  // is requested before play begins.
  states->onGameStarted = [] {
    if (casual::ScreenManager::instance)
      casual::ScreenManager::instance->Show(kInGameScreen);
    if (GameEventsCollection::instance)
      GameEventsCollection::instance->StartGame();
  };
  // GameOverGUI::instance is set while the interface is built, so it can be found here even though
  // its screen has been inactive until now.
  states->onGameOverShown = [] {
    if (GameOverGUI::instance)
      GameOverGUI::instance->Show();
  };
}

}  // namespace sg
