/*
 * Sets up the podium scene from code, in portrait: a perspective camera with a sun, three boxes as
 * steps, a cloud of confetti, and a canvas with the result lines and the menu button. The
 * PaudiamInstantiation component ties the parts together. The steps are placed at its coordinates,
 * and the builder hands it one figure template per character and three text lines that start out
 * empty. Which character stands on which step is not decided here.
 */
#include "games/arena_brawler/scenes/podium_scene.h"

#include <string>

#include "common/figure/figure_builder.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/arena_brawler/back.h"
#include "games/arena_brawler/characters/character_looks.h"
#include "games/arena_brawler/paudiam_instantiation.h"
#include "games/arena_brawler/podium_confetti.h"
#include "games/arena_brawler/scenes/labels.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/random/random.h"
#include "platform/screen/screen.h"
#include "shell/service.h"

namespace sg {

namespace {

using ui::Box;

constexpr float kFigureScale = 2.4f;
constexpr float kStepWidth = 4.6f;
constexpr float kStepBottom = -12;

// `top` is the middle of the step's upper face, not the box's centre. The box reaches from there
// down to kStepBottom, so a top at y = -2 gives a height of 10 and a centre at y = -7. `top.y`
// must lie above -12, or the height is no longer positive.
void Step(Vec3 top, const Color& colour, const std::string& name) {
  GameObject* step = GameObject::Create(name);
  const float height = top.y - kStepBottom;
  step->transform().SetPosition({top.x, top.y - height / 2, top.z});
  step->transform().SetLocalScale({kStepWidth, height, 3.4f});
  auto* renderer = step->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kBox;
  renderer->SetSharedMaterial(Material::Create(name, colour));
}

void AddConfetti() {
  GameObject* confetti = GameObject::Create("Confetti");
  confetti->AddComponent<PodiumConfetti>();
  const Color colours[] = {theme::kGold, theme::kPink, theme::kMint, theme::kViolet,
                           theme::kAccent};
  for (int i = 0; i < 60; ++i) {
    GameObject* piece = GameObject::Create("Piece", confetti);
    piece->transform().SetPosition(
        {Random::Range(-10.0f, 10.0f), Random::Range(-12.0f, 4.0f), Random::Range(-6.0f, 1.0f)});
    piece->transform().SetLocalScale({0.25f, 0.4f, 0.03f});
    auto* renderer = piece->AddComponent<MeshRenderer>();
    renderer->mesh = PrimitiveMesh::kBox;
    // The pieces take the five colours in turn, 12 of each over 60 pieces. The 5 must follow the
    // length of `colours`.
    auto material = Material::Create("Confetti", colours[i % 5]);
    material->emission = 0.4f;
    renderer->SetSharedMaterial(material);
    renderer->castShadows = false;
  }
}

Text* Line(GameObject* parent, std::string name, float y, float size, Color colour) {
  // The box hangs from the top centre of the canvas, so a more negative `y` is lower down. Its
  // height leaves room around the letters: size 110 gives 154 units.
  Text* t = ui::MakeText(parent, std::move(name), Box::At({0.5f, 1}, {0, y}, {1000, size * 1.4f}),
                         "", size, colour);
  t->outlineColor = theme::kInk.WithAlpha(0.85f);
  t->bold = true;
  return t;
}

}  // namespace

void BuildPaudiumScene() {
  Screen::SetOrientation(ScreenOrientation::kPortrait);
  GameObject* cameraObject = ui::MakeMainCamera(Color::Rgb8(70, 60, 130));
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 42;
  cameraObject->transform().SetPosition({0.6f, 1.5f, -40});
  cameraObject->transform().SetEulerAngles({6, 0, 0});
  cameraObject->AddComponent<Service>();
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({40, 25, 0});
  sun->AddComponent<Light>()->intensity = 1.1f;

  // The podium comes before the steps because the first place is read from the component itself,
  // while the other two are constants of its class.
  auto* podium = GameObject::Create("Podium")->AddComponent<PaudiamInstantiation>();
  Step(podium->firstPlace, theme::kGold, "Step1");
  Step(PaudiamInstantiation::kSecondPlace, Color::Rgb8(200, 205, 215), "Step2");
  Step(PaudiamInstantiation::kThirdPlace, Color::Rgb8(205, 130, 70), "Step3");
  for (const arena_characters::CharacterLook& look : arena_characters::CharacterLooks()) {
    // Character numbers start at 1, so number 1 fills slot 0; a number of 0 would wrap to a huge
    // index. `look` is captured by copy, so the template does not depend on the loop's reference.
    podium->figures[size_t(look.number - 1)] = Prefab(look.avatar, [look](GameObject& root) {
      GameObject* model = GameObject::Create("Model", &root);
      // The scale sits on the child "Model", which leaves the root's own scale alone.
      model->transform().SetLocalScale(Vec3::One() * kFigureScale);
      figure::BuildFigure(*model, look.look, "Win");
    });
  }
  AddConfetti();

  GameObject* canvas = ui::MakeCanvas("Canvas");
  Text* title = Line(canvas, "Title", -150, 110, theme::kGold);
  title->text = "冠军!";
  Translate(title, "Champion!");
  podium->first = Line(canvas, "First", -300, 70, theme::kGold);
  podium->second = Line(canvas, "Second", -400, 60, theme::kPaper);
  podium->third = Line(canvas, "Third", -490, 60, theme::kPaper);
  Button* back = ui::MakeButton(canvas, "MainMenu", Box::At({0.5f, 0}, {0, 180}, {640, 150}),
                                "返回菜单", theme::kAccent, 56, "home");
  // The handler is bound by its name, so the string must match the one Back knows.
  back->Bind(back->gameObject().AddComponent<Back>(), "OnBackBtnClick");
  Translate(back, "Menu");
}

}  // namespace sg
