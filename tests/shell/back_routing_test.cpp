#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene_manager.h"
#include "shell/audio/c_audio_manager.h"
#include "shell/routing.h"
#include "shell/service.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// Records the scene that was active when its object went.
class DestructionWitness : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnDestroy() override {
    if (log != nullptr)
      log->push_back(SceneManager::activeSceneName());
  }
};

class BackRoutingTest : public testing::EngineFixture {
 protected:
  BackRoutingTest() : EngineFixture(AppBuildList()) {}
};

// The arena's menu: the back key destroys the surviving music object "AudioManager" while the
// arena's menu is still the active scene, so the hub never starts with the arena's music.
TEST_F(BackRoutingTest, TheArenaMenuDestroysTheAudioManagerBeforeTheHubLoads) {
  std::vector<std::string> destroyedIn;
  std::vector<std::string> scenes;
  engine().onSceneActivated = [&](const std::string& name, int) { scenes.push_back(name); };
  engine().LoadSceneNow(engine().BuildIndexOf("MainMenu"));
  // The menu makes its own music object; a menu without one gets this one.
  GameObject* music = GameObject::Find("AudioManager");
  if (music == nullptr) {
    music = GameObject::Create("AudioManager");
    music->AddComponent<CAudioManager>();
  }
  music->AddComponent<DestructionWitness>()->log = &destroyedIn;
  Frame();
  // It survives an ordinary scene load.
  engine().LoadSceneNow(engine().BuildIndexOf("MainMenu"));
  Frame();
  ASSERT_NE(GameObject::Find("AudioManager"), nullptr);
  ASSERT_TRUE(destroyedIn.empty());

  Service* bridge = GameObject::Find("Main Camera")->GetComponent<Service>();
  ASSERT_NE(bridge, nullptr);
  BackRouting::OnBackKey(*bridge);
  Frames(2);
  EXPECT_EQ(destroyedIn, std::vector<std::string>{"MainMenu"});
  EXPECT_EQ(GameObject::Find("AudioManager"), nullptr);
  EXPECT_EQ(scenes.back(), "GameMain");
}

}  // namespace
}  // namespace sg
