/*
 * Assembles the playable scene, from the camera down to the HUD, out of the layout that
 * crowd_city::Gameplay returns. The order follows what each step needs: materials are made from
 * the layout's groups, the player's leader wears one of them, the CrowdManager takes both, and the
 * HUD is wired to the manager, the Service and the camera. The last link runs backwards: the drag
 * pad exists only once the HUD is built, so it is handed to the player's mover at the very end.
 */
#include "games/crowd/scenes/gameplay_scene.h"

#include <string>

#include "common/random_name1.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/crowd/cam_follower.h"
#include "games/crowd/city/city_layout.h"
#include "games/crowd/clear_viewer.h"
#include "games/crowd/crowd_keys.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/drag_pad.h"
#include "games/crowd/player_mover.h"
#include "games/crowd/scenes/city_builder.h"
#include "games/crowd/scenes/crowd_hud.h"
#include "games/crowd/scenes/person_builder.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/screen/screen.h"
#include "shell/service.h"

namespace sg {

namespace {
// The camera sits 1.5 times as far behind the leader as above it, so it looks down at this.
constexpr float kCameraPitch = 33.69f;
constexpr float kFieldOfView = 42;
constexpr Vec2 kRemapDistance{11, 26};

// The match's counts: a crowd for ten groups in a city of sixteen blocks.
constexpr int kFollowerLimit = 50;
constexpr int kStartingPeople = 20;
constexpr int kLeaders = 10;
}  // namespace

void BuildGameplayScene() {
  Screen::SetOrientation(ScreenOrientation::kPortrait);
  const crowd_city::CityLayout city = crowd_city::Gameplay();

  // The camera comes first in scene order, so that finds by the name "Main Camera" reach it.
  GameObject* cameraObject = ui::MakeMainCamera(theme::kSky);
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = kFieldOfView;
  camera->viewportMax = {1, crowd_scene::kViewTop};
  cameraObject->transform().SetEulerAngles({kCameraPitch, 0, 0});
  // The layout is flat, so its y becomes world z. The camera starts 11 up and 1.5 * 11 = 16.5
  // back. atan(11 / 16.5) is 33.69 degrees, the pitch set above, so it looks straight at the start
  // point.
  const Vec3 start{city.playerStart.x, 0, city.playerStart.y};
  cameraObject->transform().SetPosition(start +
                                        Vec3{0, kRemapDistance.x, -1.5f * kRemapDistance.x});
  auto* service = cameraObject->AddComponent<Service>();
  auto* follow = cameraObject->AddComponent<camFollower>();
  follow->remapDistance = kRemapDistance;
  // Off at first, so the pose set above holds. The manager gets this component below as its
  // cameraFollower.
  follow->SetEnabled(false);
  cameraObject->AddComponent<ClearViewer>();
  GameObject::Create("RandomName")->AddComponent<RandomName1>();

  crowd_scene::BuildCity(city);

  // One skin per group in the same order, because the loop below pairs them by index. skins.back()
  // needs at least one group.
  std::vector<MaterialPtr> skins;
  for (const crowd_city::GroupEntry& entry : city.groups)
    skins.push_back(Material::Create("Group " + entry.name, entry.colour));
  const MaterialPtr free = Material::Create("Free", city.freeColour);

  GameObject* player =
      crowd_scene::BuildPlayerLeader(start, skins.back(), Application::autopilot());

  GameObject* managerObject = GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<CrowdManager>();
  manager->followerTemplate = crowd_scene::FollowerPrefab(free);
  manager->leaderTemplate = crowd_scene::LeaderPrefab(free);
  manager->followerMaterial = free;
  manager->fillMaterial = Material::Create("Fill", city.fillColour);
  manager->cameraFollower = follow;
  manager->globalFollowerLimit = kFollowerLimit;
  manager->startingPeopleCount = kStartingPeople;
  manager->leaderCount = kLeaders;
  manager->followersParent = GameObject::Create("People");
  for (size_t i = 0; i < city.groups.size(); ++i) {
    auto group = std::make_shared<GroupData>();
    group->LeaderName = city.groups[i].name;
    group->leaderMaterial = skins[i];
    group->groupColor = city.groups[i].colour;
    // Every group starts empty: a leader is at risk until it has people behind it.
    group->GroupCount = 0;
    // The id equals the group's index in manager->groups and in city.groups.
    group->groupId = int(i);
    group->PhysicsLayerID = crowd_keys::kPeopleLayer;
    manager->groups.push_back(group);
  }
  // Group 0 is the player's. The other groups are given no leader here.
  manager->groups[0]->groupLeader = player;

  const crowd_scene::Hud hud =
      crowd_scene::BuildHud(*manager, *service, *camera, int(city.groups.size()));
  player->GetComponent<PlayerMover>()->pad = hud.pad;
}

}  // namespace sg
