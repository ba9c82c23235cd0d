/*
 * Builds the loading screen and animates it. BuildLoadingScene creates the camera with its
 * components, then the canvas with title, dots, bar and captions, and gives the moving pieces to a
 * LoadingBar as raw pointers. From then on LoadingBar::Update redraws them each frame from the
 * clock alone. The bar therefore shows elapsed time, not work done, and it starts no scene change
 * itself.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "platform/math/color.h"
#include "platform/time/time.h"
#include "shell/hub.h"
#include "shell/scenes/shell_scenes.h"
#include "shell/service.h"

namespace sg {

// The dots hop between the bar and the backdrop's glow, clear of both.
constexpr float kDotsY = -115;

namespace {

constexpr float kLoadingSeconds = 3;

// Fills the loading bar over the loading wait, with the percentage under it, so the player sees
// progress; four dots in the party colours hop one after another above the bar.
class LoadingBar : public Component {
 public:
  Image* fill = nullptr;
  Text* percent = nullptr;
  RectTransform* dots[4] = {};

  void Update() override {
    // Counts from application start, not from the scene's creation, so the bar begins partly
    // filled if startup took a while. At 1.5 s progress is 0.5; from 3 s on it stays at 1.
    const float t = Time::realtimeSinceStartup();
    const float progress = std::min(1.0f, t / kLoadingSeconds);
    if (fill != nullptr)
      fill->fillAmount = progress;
    if (percent != nullptr)
      percent->text = std::to_string(int(progress * 100)) + "%";
    for (int i = 0; i < 4; ++i) {
      if (dots[i] == nullptr)
        continue;
      // Each dot trails the one before by 0.18 of a cycle. At t = 1, dot 0 has phase 0.6 and
      // rests, while dot 1 has phase 0.42 and is coming down, at a hop of about 0.48.
      const float phase = std::fmod(t * 1.6f - float(i) * 0.18f, 1.0f);
      const float hop = phase < 0.5f ? std::sin(phase * 2 * kPi) : 0.0f;
      // In the first moments the phase can be negative: -0.18 gives a sine of about -0.9. The
      // clamp holds such a dot on its line instead of letting it sink towards the bar.
      dots[i]->anchoredPosition.y = kDotsY + 70 * std::max(0.0f, hop);
    }
  }
};

}  // namespace

void BuildLoadingScene() {
  GameObject* camera = ui::MakeMainCamera(theme::kNight);
  camera->AddComponent<Service>();
  camera->AddComponent<LodingScene>();

  GameObject* canvas = ui::MakeCanvas();
  ui::MakeImage(canvas, "Background", ui::Box::Fill(), theme::kNight, Sprite::Rect());
  ui::MakeImage(canvas, "Glow", ui::Box::Centre({0, 290}, {640, 640}),
                theme::kViolet.WithAlpha(0.18f), Sprite::Circle())
      ->raycastTarget = false;
  Text* title = ui::MakeText(canvas, "Title", ui::Box::Centre({0, 260}, {1000, 200}), "Seven Games",
                             120, theme::kPaper);
  title->bold = true;
  title->outlineColor = theme::kViolet;
  ui::MakeText(canvas, "Subtitle", ui::Box::Centre({0, 120}, {1000, 90}), "七合一 · 小游戏合集", 56,
               theme::kGold);

  auto* bar = canvas->AddComponent<LoadingBar>();
  for (int i = 0; i < 4; ++i) {
    // The x positions are -165, -55, 55 and 165, so the row is centred. Update changes only y,
    // which starts at the same kDotsY.
    Image* dot =
        ui::MakeImage(canvas, "Dot", ui::Box::Centre({-165 + 110 * float(i), kDotsY}, {70, 70}),
                      party_colors::kBySlot[i], Sprite::Circle());
    dot->raycastTarget = false;
    bar->dots[i] = dot->gameObject().GetComponent<RectTransform>();
  }
  ui::MakeImage(canvas, "BarBack", ui::Box::Centre({0, -200}, {760, 44}),
                Color::Rgb8(255, 255, 255, 50), Sprite::Rounded(0.5f));
  Image* fill = ui::MakeImage(canvas, "BarFill", ui::Box::Centre({0, -200}, {760, 44}),
                              theme::kAccent, Sprite::Rounded(0.5f));
  fill->fillMethod = FillMethod::kHorizontal;
  fill->fillAmount = 0;
  bar->fill = fill;
  bar->percent = ui::MakeText(canvas, "Percent", ui::Box::Centre({0, -270}, {300, 60}), "0%", 40,
                              theme::kPaper.WithAlpha(0.8f));
  ui::MakeText(canvas, "LoadingText", ui::Box::Centre({0, -340}, {800, 80}), "载入中......", 44,
               theme::kPaper);
}

}  // namespace sg
