#include "common/theme.h"
#include "common/ui_kit.h"
#include "shell/routing.h"
#include "shell/scenes/shell_scenes.h"
#include "shell/service.h"
#include "shell/stand_in.h"

namespace sg {

namespace {

class StandInBack : public Component {
 public:
  StandInBack() {
    Expose("BackToHub", [] { Routing::ReturnToHubByLayout(Service::instance.get()); });
  }
};

}  // namespace

SceneDefinition StandInScene(std::string name, ScreenOrientation orientation) {
  return {name, [name, orientation] {
            Screen::SetOrientation(orientation);
            GameObject* camera = ui::MakeMainCamera(theme::kGrey);
            camera->AddComponent<Service>();
            camera->AddComponent<StandIn>();
            auto* back = camera->AddComponent<StandInBack>();

            const bool landscape = orientation == ScreenOrientation::kLandscapeLeft;
            GameObject* canvas =
                ui::MakeCanvas("Canvas", landscape ? Vec2{1920, 1080} : Vec2{1080, 1920});
            ui::MakeImage(canvas, "Background", ui::Box::Fill(), theme::kGrey, Sprite::Rect());
            ui::MakeText(canvas, "SceneName", ui::Box::Centre({0, 160}, {1000, 140}), name, 96,
                         theme::kPaper)
                ->bold = true;
            ui::MakeText(canvas, "NotBuilt", ui::Box::Centre({0, 30}, {1000, 90}), "not built yet",
                         60, theme::kInk);
            ui::MakeButton(canvas, "BackToHub", ui::Box::Centre({0, -160}, {560, 150}),
                           "Back to hub", theme::kAccent, 54, "back")
                ->Bind(back, "BackToHub");
          }};
}

}  // namespace sg
