#include <vector>

#include "common/follow_camera.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/human_race/ad_service.h"
#include "games/human_race/camera_controller.h"
#include "games/human_race/check_point.h"
#include "games/human_race/hu_man_game_manager.h"
#include "games/human_race/place_manager.h"
#include "games/human_race/scenes/course_builder.h"
#include "games/human_race/scenes/figure_builder.h"
#include "games/human_race/scenes/human_scenes.h"
#include "games/human_race/scenes/level_ui.h"
#include "games/human_race/scenes/runner_builder.h"
#include "games/human_race/update_random_name.h"
#include "platform/graphics/camera.h"
#include "platform/screen/screen.h"
#include "shell/service.h"

namespace sg {

namespace {
constexpr int kBots = 7;
}  // namespace

void BuildHumanLevelScene(int level) {
  const course::Course& course = HumanCourse(level);
  Screen::SetOrientation(ScreenOrientation::kPortrait);

  // The camera comes first in scene order, so that finds and host callbacks by the name
  // "Main Camera" reach it even when the player has named the runner so.
  GameObject* cameraObject = ui::MakeMainCamera(theme::kSky);
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 50;
  cameraObject->AddComponent<Service>();
  auto* rig = cameraObject->AddComponent<FollowCamera>();
  rig->followOffset = course.cameraOffset;
  rig->lookOffset = {0, 0.5f, 0};
  rig->lookAhead = 1.2f;
  auto* closing = cameraObject->AddComponent<CameraController>();
  closing->virtualCamera = rig;
  // The closing move frames the winner and both dancers from a little farther, looking below
  // them, so that the podium stands in the top third above the result card.
  closing->playerWonCamera = {0, 1.2f, -6.5f};
  closing->playerWonLook = {0, -2.1f, 0};
  GameObject::Create("AdService")->AddComponent<AdService>();

  const std::vector<CheckPoint*> checkPoints = human_scene::BuildCourse(course);

  GameObject* players = GameObject::Create("Players");
  GameObject* player = human_scene::BuildPlayerRunner(players, course, 0);
  rig->targets.emplace_back(player);
  std::vector<Ref<GameObject>> bots;
  for (int i = 0; i < kBots; ++i) {
    GameObject* bot = human_scene::BuildBotRunner(players, course, i + 1, i + 1);
    bots.emplace_back(bot);
    rig->targets.emplace_back(bot);
  }

  GameObject* race = GameObject::Create("GameManager");
  auto* names = race->AddComponent<UpdateRandomName>();
  names->AIPlayersName = bots;
  auto* manager = race->AddComponent<HuManGameManager>();
  manager->wonEffect = human_scene::WonEffectPrefab();
  manager->AIPlayer = human_scene::DancerPrefab();
  manager->cameraController = closing;
  auto* places = race->AddComponent<PlaceManager>();
  for (CheckPoint* point : checkPoints)
    places->checkPoints.emplace_back(point);

  human_scene::BuildLevelUi(player);
}

}  // namespace sg
