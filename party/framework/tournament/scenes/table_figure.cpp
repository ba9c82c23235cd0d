#include "party/framework/tournament/scenes/table_figure.h"

#include <memory>
#include <string>

#include "common/figure/figure_builder.h"
#include "common/figure/figure_clips.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/camera.h"
#include "platform/ui/camera_view.h"

namespace sg::tournament_scene {

namespace {

// Far enough apart that no figure camera sees a neighbour's stage.
constexpr float kStageSpacing = 50;
// The camera frames this much of the stage's height (world units; the figure is 1 tall), from
// a little below its feet: room for raised arms and the winner's jumps.
constexpr float kFramedHeight = 1.4f;
constexpr float kFieldOfView = 20;
constexpr float kFeetMargin = 0.12f;
// Turned a little from the viewer so the figure reads as round, facing the sun.
constexpr float kFacingDegrees = 160;

// The table's clip names on the figure's clips.
ControllerPtr TableController() {
  static const ControllerPtr controller = [] {
    const auto s = figure::Silhouette::kRunner;
    auto c = std::make_shared<AnimatorController>();
    c->states.push_back({"Idle", figure::FigureClip(s, "Idle"), 1});
    for (int i = 1; i <= 5; ++i) {
      const std::string n = std::to_string(i);
      c->states.push_back({"WinDance" + n, figure::FigureClip(s, "Dance" + n), 1});
    }
    for (int i = 1; i <= 3; ++i) {
      const std::string n = std::to_string(i);
      c->states.push_back({"SadAnimation" + n, figure::FigureClip(s, "Sad" + n), 1});
    }
    c->states.push_back({"Winner", figure::FigureClip(s, "Win"), 1});
    return ControllerPtr(std::move(c));
  }();
  return controller;
}

void SetLayerBelow(GameObject& go, int layer) {
  go.SetLayer(layer);
  for (Transform* child : go.transform().children())
    SetLayerBelow(child->gameObject(), layer);
}

figure::FigureLook LookIn(Color colour) {
  figure::FigureLook look;
  look.body = colour;
  look.clothing = Color::Lerp(colour, Color::Black(), 0.3f);
  look.hair = Color::Lerp(colour, Color::Black(), 0.5f);
  look.skin = Color::Lerp(colour, Color::White(), 0.3f);
  return look;
}

}  // namespace

TableFigure BuildFigure(GameObject* parent, const std::string& name, const ui::Box& box,
                        Color colour, int index) {
  GameObject* root = ui::MakeRect(parent, name, box);
  Image* shadow = ui::MakeImage(root, "Shadow", ui::Box::At({0.5f, 0}, {0, 14}, {170, 30}),
                                Color::Rgb8(0, 0, 0, 70), Sprite::Circle());
  shadow->raycastTarget = false;

  GameObject* stage = GameObject::Create(name + " Stage");
  stage->transform().SetPosition({float(index) * kStageSpacing, 0, 0});
  GameObject* holder = GameObject::Create("Holder", stage);
  holder->transform().SetLocalEulerAngles({0, kFacingDegrees, 0});
  figure::FigureParts parts = figure::BuildFigure(*holder, LookIn(colour), "Idle");
  parts.animator->SetController(TableController());
  parts.animator->Play("Idle");
  parts.animator->Evaluate();

  // The camera stands in front of the figure (the sun's side) and looks at it level.
  GameObject* eye = GameObject::Create("FigureCamera", stage);
  const float distance = kFramedHeight * 0.5f / std::tan(kFieldOfView * 0.5f * kDeg2Rad);
  eye->transform().SetLocalPosition({0, kFramedHeight * 0.5f - kFeetMargin, -distance});
  auto* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = kFieldOfView;
  camera->nearClipPlane = 1;
  camera->farClipPlane = distance + 5;
  camera->clearFlags = CameraClear::kDepthOnly;
  camera->cullingMask = 1u << kTableFigureLayer;
  SetLayerBelow(*stage, kTableFigureLayer);

  GameObject* picture = ui::MakeRect(root, "Picture", ui::Box::Fill());
  picture->AddComponent<CameraView>()->camera = camera;
  return {root, parts.animator};
}

}  // namespace sg::tournament_scene
