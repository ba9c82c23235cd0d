/*
 * Builds the menu as a 3D figure in front of a perspective camera with a canvas over it. The
 * figure is made before the canvas because the colour chooser needs its three parts, and the
 * progress display before the name row because the name's handlers call it. Button presses then go
 * to one of three components: UI_Transition starts a race, ChangerColor handles the colour arrows
 * and the unlock button, and UI_MenuProgressBar handles the name and the way back.
 */
#include "common/random_name1.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/human_race/ad_service.h"
#include "games/human_race/changer_color.h"
#include "games/human_race/human_keys.h"
#include "games/human_race/rotate_character.h"
#include "games/human_race/scenes/figure_builder.h"
#include "games/human_race/scenes/human_scenes.h"
#include "games/human_race/scenes/menu_widgets.h"
#include "games/human_race/ui_menu_progress_bar.h"
#include "games/human_race/ui_transition.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/screen/screen.h"
#include "platform/ui/input_field.h"
#include "shell/service.h"

namespace sg {

namespace {

using ui::Box;

// The figure the colour chooser dresses, large in the middle of the screen.
human_scene::RunnerFigure BuildPreview() {
  // Stand and figure are both children of this object, so its turn and scale apply to them
  // together and the figure, one unit tall, ends up 1.6 units tall.
  GameObject* preview = GameObject::Create("Preview");
  preview->transform().SetPosition({0, 0.2f, 0});  // the stand clears the unlock button
  // The figure faces its own +z and the camera sits at z = -6. A turn of 180 degrees would face
  // the camera squarely; 200 shows the figure slightly from the side.
  preview->transform().SetEulerAngles({0, 200, 0});
  preview->transform().SetLocalScale(Vec3::One() * 1.6f);
  preview->AddComponent<RotateCharacter>();
  GameObject* stand = GameObject::Create("Stand", preview);
  // The figure is centred on the parent's origin, so its feet are at -0.5 and the stand goes just
  // below them. In the world the feet are at 0.2 - 0.5 * 1.6 = -0.6; moving the stand alone would
  // leave the figure floating or sunk in.
  stand->transform().SetLocalPosition({0, -0.55f, 0});
  stand->transform().SetLocalScale({1.1f, 0.05f, 1.1f});
  auto* look = stand->AddComponent<MeshRenderer>();
  look->mesh = PrimitiveMesh::kCylinder;
  look->SetSharedMaterial(Material::Create("Stand", Color::Rgb8(250, 250, 245)));
  return human_scene::BuildFigure(*preview, Material::Create("Preview", Color::White()));
}

}  // namespace

void BuildHumanMenuScene() {
  Screen::SetOrientation(ScreenOrientation::kPortrait);
  GameObject* cameraObject = ui::MakeMainCamera(theme::kSky);
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 40;
  cameraObject->transform().SetPosition({0, 0.3f, -6});
  // Kept in a variable because the progress display, made further down, is given this same
  // service.
  auto* service = cameraObject->AddComponent<Service>();
  GameObject::Create("AdService")->AddComponent<AdService>();
  GameObject::Create("RandomName")->AddComponent<RandomName1>();
  const human_scene::RunnerFigure figure = BuildPreview();

  GameObject* canvas = ui::MakeCanvas();
  auto* transition = canvas->AddComponent<UI_Transition>();
  auto* chooser = canvas->AddComponent<ChangerColor>();
  // The chooser gets the three parts as separate objects, so it can reach each part's renderer by
  // itself.
  chooser->body = figure.body;
  chooser->clothing = figure.clothing;
  chooser->hair = figure.hair;
  chooser->buttonAudio = canvas->AddComponent<AudioSource>();
  chooser->buttonAudio->clip = Clips::Get(clip_names::kButtonClick);

  Text* title = ui::MakeText(canvas, "Title", Box::At({0.5f, 1}, {0, -150}, {1000, 140}),
                             "奔跑吧 Human", 96, theme::kInk);
  title->bold = true;
  transition->text = ui::MakeText(canvas, "Caption", Box::At({0.5f, 1}, {0, -270}, {600, 80}), "",
                                  56, theme::kInk);
  // BuildProgressDisplay measures from the parent's centre, while the texts around it hang from
  // the top edge. On a canvas 1920 tall, 960 - 380 = 580 above the centre is 380 below the top.
  // The display then covers 320 to 440, between the caption, which ends at 310, and the name row,
  // which starts at 465.
  UI_MenuProgressBar* progress = human_scene::BuildProgressDisplay(canvas, {0, 960 - 380});
  progress->service = service;

  // The name: a field to type it and a button that draws one.
  GameObject* nameRow = ui::MakeRect(canvas, "NameRow", Box::At({0.5f, 1}, {0, -520}, {860, 110}));
  // The field takes 0 to 680 of the 860 wide row and the random button 705 to 855, which leaves a
  // gap of 25 between them.
  Image* fieldBack = ui::MakeImage(nameRow, "NameField", Box::At({0, 0.5f}, {340, 0}, {680, 100}),
                                   theme::kPaper, Sprite::Rounded(0.3f));
  auto* field = fieldBack->gameObject().AddComponent<InputField>();
  field->characterLimit = 12;
  field->defaultText = human_keys::kDefaultPlayerName;
  field->textComponent =
      ui::MakeText(&fieldBack->gameObject(), "Text", Box::Fill(20), "", 46, theme::kInk);
  // The handler holds a plain pointer to the progress display, so the display must live as long as
  // the field. Both are under the same canvas.
  field->onEndEdit = [progress](std::string_view text) { progress->SavePlayerName(text); };
  // The display gets both the field and the text inside it, and that text is the same object the
  // field writes to.
  progress->playerName = field->textComponent;
  progress->nameField = field;
  ui::MakeButton(nameRow, "RandomName", Box::At({1, 0.5f}, {-80, 0}, {150, 100}), "随机",
                 theme::kViolet, 38)
      ->Bind(progress, "LoadPlayerName");

  // The colour chooser around the preview figure.
  ui::MakeButton(canvas, "Left", Box::Centre({-400, -60}, {150, 150}), "<", theme::kAccent, 80)
      ->Bind(chooser, "Left");
  ui::MakeButton(canvas, "Right", Box::Centre({400, -60}, {150, 150}), ">", theme::kAccent, 80)
      ->Bind(chooser, "Right");
  Image* lock = ui::MakeImage(canvas, "Lock", Box::Centre({0, -60}, {220, 220}),
                              Color::Rgb8(0, 0, 0, 120), Sprite::Circle());
  // The lock is only a picture: neither the circle nor its icon takes presses, so they pass
  // through to whatever lies behind.
  lock->raycastTarget = false;
  ui::MakeImage(&lock->gameObject(), "LockIcon", Box::Fill(40), theme::kGold, Sprite::Icon("lock"))
      ->raycastTarget = false;
  chooser->lockBtn = &lock->gameObject();
  Button* video = ui::MakeButton(canvas, "VideoBtn", Box::Centre({0, -420}, {520, 120}),
                                 "看视频解锁", theme::kPink, 44, "play");
  video->Bind(chooser, "Buy");
  // Lock and unlock button are both left active here, and the chooser holds each object so that it
  // can switch them.
  chooser->videoBtn = &video->gameObject();

  // Play and back.
  ui::MakeButton(canvas, "Play", Box::At({0.5f, 0}, {0, 300}, {640, 180}), "开始", theme::kMint, 72,
                 "play")
      ->Bind(transition, "LoadRandomLevel");
  ui::MakeButton(canvas, "Back", Box::At({0, 1}, {110, -110}, {150, 120}), "", theme::kGrey, 40,
                 "back")
      ->Bind(progress, "BackScene");

  // Made last so that it is drawn above the rest of the canvas. The transition needs the returned
  // animator, since a "Fade" trigger set on it is what starts the curtain.
  transition->anim = human_scene::BuildFadeCurtain(canvas);
}

}  // namespace sg
