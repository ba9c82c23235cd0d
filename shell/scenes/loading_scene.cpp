#include "common/theme.h"
#include "common/ui_kit.h"
#include "platform/time/time.h"
#include "shell/hub.h"
#include "shell/scenes/shell_scenes.h"
#include "shell/service.h"

namespace sg {

namespace {

// Fills the loading bar over the loading wait, so the player sees progress.
class LoadingBar : public Component {
 public:
  Image* fill = nullptr;
  void Update() override {
    if (fill != nullptr)
      fill->fillAmount = std::min(1.0f, Time::realtimeSinceStartup() / 3.0f);
  }
};

}  // namespace

void BuildLoadingScene() {
  GameObject* camera = ui::MakeMainCamera(theme::kNight);
  camera->AddComponent<Service>();
  camera->AddComponent<LodingScene>();

  GameObject* canvas = ui::MakeCanvas();
  ui::MakeImage(canvas, "Background", ui::Box::Fill(), theme::kNight, Sprite::Rect());
  ui::MakeText(canvas, "Title", ui::Box::Centre({0, 260}, {1000, 200}), "Seven Games", 120,
               theme::kPaper)
      ->bold = true;
  ui::MakeText(canvas, "Subtitle", ui::Box::Centre({0, 120}, {1000, 90}), "七合一 · 小游戏合集", 56,
               theme::kGold);
  ui::MakeImage(canvas, "BarBack", ui::Box::Centre({0, -200}, {760, 44}),
                Color::Rgb8(255, 255, 255, 50), Sprite::Rounded(0.5f));
  Image* fill = ui::MakeImage(canvas, "BarFill", ui::Box::Centre({0, -200}, {760, 44}),
                              theme::kAccent, Sprite::Rounded(0.5f));
  fill->fillMethod = FillMethod::kHorizontal;
  fill->fillAmount = 0;
  ui::MakeText(canvas, "LoadingText", ui::Box::Centre({0, -290}, {800, 80}), "载入中......", 44,
               theme::kPaper);
  canvas->AddComponent<LoadingBar>()->fill = fill;
}

}  // namespace sg
