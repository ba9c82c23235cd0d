/*
 * Builds the character menu in code: camera, music, stage, then one canvas with the texts, arrows,
 * lock, name field and buttons. Most controls lead to a single GetTheName on the canvas, which the
 * buttons reach by method name, so those strings must match what it answers to. Locking involves
 * LockManager on the canvas, WLock on the lock panel and PlayerLock on each model. Some of these
 * components get their references only after later widgets exist, so the wiring follows the order
 * of creation.
 */
#include "games/arena_brawler/scenes/menu_scene.h"

#include <string>

#include "common/figure/figure_builder.h"
#include "common/random_name1.h"
#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/back.h"
#include "games/arena_brawler/characters/character_looks.h"
#include "games/arena_brawler/get_the_name.h"
#include "games/arena_brawler/lock_manager.h"
#include "games/arena_brawler/scenes/labels.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/screen/screen.h"
#include "platform/ui/input_field.h"
#include "shell/audio/background_music.h"
#include "shell/audio/c_audio_manager.h"
#include "shell/service.h"

namespace sg {

namespace {

using arena_scene::Label;
using ui::Box;

// The music object survives scene loads: a menu reached from an arena keeps playing the one it
// has, and only a fresh visit makes it.
void AddMusic() {
  // The lookup goes by name, so it must use the key the object is created with; otherwise each
  // return to the menu would add a second music object.
  if (GameObject::Find(arena_keys::kAudioManager) != nullptr)
    return;
  GameObject* music = GameObject::Create(arena_keys::kAudioManager);
  auto* source = music->AddComponent<AudioSource>();
  source->clip = GameClips::Get(clip_names::kMusicParty);
  source->SetLoop(true);
  source->SetVolume(0.5f);
  music->AddComponent<BackgroundMusic>()->bgMusicAudiosource = source;
  music->AddComponent<CAudioManager>();
}

// The stage and the six models "1" .. "6"; only the chosen one shows.
GameObject* BuildStage() {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, 30, 0});
  sun->AddComponent<Light>()->intensity = 1.05f;
  GameObject* stage = GameObject::Create("Stage");
  // The cylinder is two units tall before scaling, so 0.25 makes the stage 0.5 high, and centred
  // at -0.25 its top is at 0, where the models stand.
  stage->transform().SetPosition({0, -0.25f, 0});
  stage->transform().SetLocalScale({3.2f, 0.25f, 3.2f});
  auto* renderer = stage->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kCylinder;
  renderer->SetSharedMaterial(Material::Create("Stage", Color::Rgb8(250, 215, 120)));

  GameObject* group = GameObject::Create("playGroup");
  for (const arena_characters::CharacterLook& look : arena_characters::CharacterLooks()) {
    GameObject* model = GameObject::Create(std::to_string(look.number), group);
    // The camera stands on the -z side, so the half turn makes the models face it.
    model->transform().SetEulerAngles({0, 180, 0});
    model->AddComponent<PlayerLock>();
    GameObject* mesh = GameObject::Create("Mesh", model);
    // The figure hangs one level below the object with DisableChar, so it can be switched off
    // while that component stays active.
    GameObject* figureRoot = GameObject::Create("Look", mesh);
    figure::BuildFigure(*figureRoot, look.look, "Idle2");
    mesh->AddComponent<DisableChar>()->mesh = figureRoot;
  }
  return group;
}

}  // namespace

void BuildArenaMenuScene() {
  Screen::SetOrientation(ScreenOrientation::kPortrait);
  GameObject* cameraObject = ui::MakeMainCamera(Color::Rgb8(110, 170, 240));
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 40;
  cameraObject->transform().SetPosition({0, 2.2f, -7.5f});
  // From 2.2 up and 7.5 back, 8 degrees down aims about 1.15 above the stage top, so the figure
  // and not its feet is in the middle.
  cameraObject->transform().SetEulerAngles({8, 0, 0});
  auto* service = cameraObject->AddComponent<Service>();
  GameObject::Create("RandomName")->AddComponent<RandomName1>();
  AddMusic();
  GameObject* group = BuildStage();

  GameObject* canvas = ui::MakeCanvas("Canvas");
  // It sits on the canvas, so it stays active when the start or the video button is hidden.
  auto* menu = canvas->AddComponent<GetTheName>();
  menu->service = service;
  // This is how many characters there are, not which one is chosen.
  menu->OurCharacterNumber = arena_characters::kCharacterCount;
  auto* locks = canvas->AddComponent<LockManager>();
  locks->playGroup = group;

  Text* title = Label(canvas, "Title", Box::At({0.5f, 1}, {0, -200}, {1000, 170}), "乱斗派对", 130,
                      theme::kGold);
  title->bold = true;
  Translate(title, "Brawl Party");
  Translate(Label(canvas, "Caption", Box::At({0.5f, 1}, {0, -310}, {1000, 70}),
                  "举起对手, 扔出场外!", 46, theme::kPaper),
            "Lift them, throw them out!");
  Text* name =
      Label(canvas, "CurrentName", Box::At({0.5f, 1}, {0, -420}, {900, 90}), "", 64, theme::kPaper);
  name->gameObject().AddComponent<CurrentName>()->text = name;
  Text* level =
      Label(canvas, "CurrentLevel", Box::At({0.5f, 1}, {0, -500}, {600, 70}), "", 50, theme::kGold);
  level->gameObject().AddComponent<CurrentLevel>()->text = level;

  Button* back = ui::MakeButton(canvas, "Back", Box::At({0, 1}, {110, -110}, {150, 130}), "",
                                theme::kGrey, 40, "back");
  back->Bind(back->gameObject().AddComponent<WXGBackScene>(), "OnBackBtnClick");
  Button* left = ui::MakeButton(canvas, "Left", Box::At({0, 0.5f}, {120, 0}, {160, 200}), "<",
                                theme::kViolet, 90);
  left->Bind(menu, "Left");
  Button* right = ui::MakeButton(canvas, "Right", Box::At({1, 0.5f}, {-120, 0}, {160, 200}), ">",
                                 theme::kViolet, 90);
  right->Bind(menu, "Right");

  // The lock over a locked character; the start and the video button sit outside it, so that
  // the panel can hide without taking them along.
  GameObject* lockPanel = ui::MakeRect(canvas, "Llock", Box::Centre({0, 340}, {480, 110}));
  Image* lockBack = ui::MakeImage(lockPanel, "Back", Box::Fill(), theme::kInk.WithAlpha(0.75f));
  // The backdrop and the icon take no touches, so they do not block what lies beneath.
  lockBack->raycastTarget = false;
  ui::MakeImage(lockPanel, "Icon", Box::At({0, 0.5f}, {80, 0}, {90, 90}), theme::kGold,
                Sprite::Icon("lock"))
      ->raycastTarget = false;
  Translate(Label(lockPanel, "Text", Box::At({0.5f, 0.5f}, {40, 0}, {380, 100}), "未解锁", 56,
                  theme::kPaper),
            "Locked");
  locks->Llock = lockPanel;
  auto* wlock = lockPanel->AddComponent<WLock>();

  GameObject* namePanel =
      ui::MakeRect(canvas, "NamePanel", Box::At({0.5f, 0}, {0, 560}, {860, 120}));
  // In the 860-wide panel the field covers 0 to 680 from the left and the random button 705 to
  // 855, which leaves a gap of 25.
  Image* fieldBack = ui::MakeImage(namePanel, "NameField", Box::At({0, 0.5f}, {340, 0}, {680, 110}),
                                   theme::kPaper, Sprite::Rounded(0.3f));
  auto* field = fieldBack->gameObject().AddComponent<InputField>();
  field->characterLimit = 12;
  field->textComponent =
      ui::MakeText(&fieldBack->gameObject(), "Text", Box::Fill(20), "", 50, theme::kInk);
  // The callback keeps a plain pointer to the menu component, which must live as long as the
  // field; both hang under the same canvas.
  field->onEndEdit = [menu](std::string_view typed) { menu->GetInput(typed); };
  menu->Ui = field->textComponent;
  menu->nameField = field;
  Button* random = ui::MakeButton(namePanel, "RandomName", Box::At({1, 0.5f}, {-80, 0}, {150, 110}),
                                  "随机", theme::kPink, 40);
  random->Bind(menu, "LoadPlayerName");
  Translate(random, "Random");

  Button* start = ui::MakeButton(canvas, "StartButton", Box::At({0.5f, 0}, {0, 330}, {700, 190}),
                                 "开始游戏", theme::kAccent, 80, "play");
  start->Bind(menu, "StartButton");
  Translate(start, "Play");
  // The same box as the start button, so just one of the two should be active at a time; the start
  // button is the one left active here.
  Button* video = ui::MakeButton(canvas, "VideoButton", Box::At({0.5f, 0}, {0, 330}, {700, 190}),
                                 "看视频解锁", theme::kMint, 70, "play");
  video->Bind(menu, "VideoButton");
  Translate(video, "Video: unlock");
  video->gameObject().SetActive(false);
  // WLock was added before the buttons existed, so it gets them last. As it holds the objects
  // themselves, it can reach a button that is inactive.
  wlock->startButton = &start->gameObject();
  wlock->videoReward = &video->gameObject();
  menu->VideoBtn = &video->gameObject();
}

}  // namespace sg
