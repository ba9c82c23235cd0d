/*
 * Builds two widgets that the menu and the level both use, and returns from each the component its
 * caller has to connect. The progress display is made with an empty bar and blank numbers, which
 * its UI_MenuProgressBar holds references to. The curtain pairs an Animator with a ScreenFade that
 * waits for the animator's trigger.
 */
#include "games/human_race/scenes/menu_widgets.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/human_race/screen_fade.h"
#include "games/human_race/ui_menu_progress_bar.h"
#include "platform/graphics/animator.h"

namespace sg::human_scene {

using ui::Box;

// `at` is measured from the parent's centre. The dots reach from 245 to 355 on either side, just
// clear of the bar's end at 240 and inside the 760 wide root.
UI_MenuProgressBar* BuildProgressDisplay(GameObject* parent, Vec2 at) {
  GameObject* root = ui::MakeRect(parent, "Progress", Box::At({0.5f, 0.5f}, at, {760, 120}));
  auto* display = root->AddComponent<UI_MenuProgressBar>();
  ui::MakeImage(root, "BarBack", Box::Centre({0, 0}, {480, 34}), Color::Rgb8(255, 255, 255, 90),
                Sprite::Rounded(0.5f))
      ->raycastTarget = false;
  // Lies exactly over the back image and starts with a fill of 0, so only the back shows until an
  // amount is set.
  Image* bar = ui::MakeImage(root, "Bar", Box::Centre({0, 0}, {480, 34}), theme::kMint,
                             Sprite::Rounded(0.5f));
  bar->raycastTarget = false;
  bar->fillMethod = FillMethod::kHorizontal;
  bar->fillAmount = 0;
  display->progressBar = bar;
  // Side -1 makes the left dot and fills currentLevel; side 1 makes the right dot and fills
  // nextLevel.
  for (const float side : {-1.0f, 1.0f}) {
    Image* dot = ui::MakeImage(root, side < 0 ? "CurrentDot" : "NextDot",
                               Box::Centre({side * 300, 0}, {110, 110}),
                               side < 0 ? theme::kAccent : theme::kGrey, Sprite::Circle());
    dot->raycastTarget = false;
    Text* number = ui::MakeText(&dot->gameObject(), "Number", Box::Fill(), "", 52, theme::kPaper);
    number->bold = true;
    (side < 0 ? display->currentLevel : display->nextLevel) = number;
  }
  return display;
}

Animator* BuildFadeCurtain(GameObject* canvas) {
  Image* curtain = ui::MakeImage(canvas, "Fade", Box::Fill(), theme::kInk, Sprite::Rect());
  // A clear image would still catch presses across the whole screen, so this stays off until
  // ScreenFade turns it on during a fade.
  curtain->raycastTarget = false;
  curtain->color.a = 0;
  // This animator gets no controller here: it serves to carry the "Fade" trigger from whoever sets
  // it to ScreenFade.
  auto* anim = curtain->gameObject().AddComponent<Animator>();
  auto* fade = curtain->gameObject().AddComponent<ScreenFade>();
  fade->anim = anim;
  fade->curtain = curtain;
  return anim;
}

}  // namespace sg::human_scene
