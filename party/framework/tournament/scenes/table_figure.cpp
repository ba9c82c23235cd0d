#include "party/framework/tournament/scenes/table_figure.h"

#include "common/theme.h"
#include "party/framework/tournament/figure_motion.h"
#include "platform/graphics/animator.h"

namespace sg::tournament_scene {

namespace {

Image* Shape(GameObject* parent, const std::string& name, const ui::Box& box, Color colour,
             Sprite sprite) {
  Image* image = ui::MakeImage(parent, name, box, colour, std::move(sprite));
  image->raycastTarget = false;
  return image;
}

Color Lighter(Color c, float amount) {
  return Color::Lerp(c, Color::White(), amount);
}

// An arm hangs from its shoulder: the pivot is its top end, so turning it swings it.
GameObject* Arm(GameObject* body, const std::string& name, float x, Color colour) {
  ui::Box box = ui::Box::Centre({x, 60}, {34, 120});
  box.pivot = {0.5f, 1};
  GameObject* arm = &Shape(body, name, box, colour, Sprite::Rounded(0.5f))->gameObject();
  Shape(arm, "Hand", ui::Box::At({0.5f, 0}, {0, 0}, {44, 44}), Lighter(colour, 0.55f),
        Sprite::Circle());
  return arm;
}

}  // namespace

TableFigure BuildFigure(GameObject* parent, const std::string& name, const ui::Box& box,
                        Color colour) {
  GameObject* root = ui::MakeRect(parent, name, box);
  auto* animator = root->AddComponent<Animator>();
  for (const char* clip : {"WinDance1", "WinDance2", "WinDance3", "WinDance4", "WinDance5",
                           "SadAnimation1", "SadAnimation2", "SadAnimation3", "Winner"})
    animator->AddClip(clip, 2);

  // Everything moves with "Body"; its shadow stays on the ground.
  Shape(root, "Shadow", ui::Box::At({0.5f, 0}, {0, 10}, {190, 34}), Color::Rgb8(0, 0, 0, 70),
        Sprite::Circle());
  GameObject* body = ui::MakeRect(root, "Body", ui::Box::Fill());
  auto* motion = root->AddComponent<FigureMotion>();
  motion->animator = animator;
  motion->body = body->GetComponent<RectTransform>();

  motion->leftArm = Arm(body, "LeftArm", -92, colour);
  motion->rightArm = Arm(body, "RightArm", 92, colour);
  Shape(body, "Torso", ui::Box::Centre({0, -40}, {150, 170}), colour, Sprite::Rounded(0.35f));
  Shape(body, "Belly", ui::Box::Centre({0, -55}, {90, 100}), Lighter(colour, 0.35f),
        Sprite::Rounded(0.45f));
  Image* head = Shape(body, "Head", ui::Box::Centre({0, 95}, {124, 124}), Lighter(colour, 0.2f),
                      Sprite::Circle());
  GameObject* face = &head->gameObject();
  for (float x : {-24.0f, 24.0f}) {
    Image* eye =
        Shape(face, "Eye", ui::Box::Centre({x, 12}, {30, 34}), theme::kPaper, Sprite::Circle());
    Shape(&eye->gameObject(), "Pupil", ui::Box::Centre({0, -3}, {14, 16}), theme::kInk,
          Sprite::Circle());
  }
  // The mouth: a short bar with raised ends (smile) or lowered ends (frown).
  motion->smile =
      &Shape(face, "Smile", ui::Box::Centre({0, -26}, {48, 14}), theme::kInk, Sprite::Rounded(0.5f))
           ->gameObject();
  Shape(motion->smile, "LeftEnd", ui::Box::Centre({-26, 7}, {12, 16}), theme::kInk,
        Sprite::Rounded(0.5f));
  Shape(motion->smile, "RightEnd", ui::Box::Centre({26, 7}, {12, 16}), theme::kInk,
        Sprite::Rounded(0.5f));
  motion->frown =
      &Shape(face, "Frown", ui::Box::Centre({0, -30}, {48, 14}), theme::kInk, Sprite::Rounded(0.5f))
           ->gameObject();
  Shape(motion->frown, "LeftEnd", ui::Box::Centre({-26, -7}, {12, 16}), theme::kInk,
        Sprite::Rounded(0.5f));
  Shape(motion->frown, "RightEnd", ui::Box::Centre({26, -7}, {12, 16}), theme::kInk,
        Sprite::Rounded(0.5f));
  motion->frown->SetActive(false);
  return {root, animator};
}

}  // namespace sg::tournament_scene
