#include <gtest/gtest.h>

#include <memory>

#include "games/crowd/clear_viewer.h"
#include "games/crowd/crowd_keys.h"
#include "games/crowd/follower.h"
#include "games/crowd/search_trigger.h"
#include "games/crowd/waypoint_registry.h"
#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics3d/box_collider.h"
#include "tests/games/crowd/crowd_match.h"

namespace sg {
namespace {

using testing::CrowdMatchTest;

// A computer leader's search notices a free follower, or one of a smaller group, as its sphere
// reaches it; it passes over its own group's and bigger groups' followers.
TEST_F(CrowdMatchTest, TheSearchNoticesFreeAndSmallerGroupsFollowersOnly) {
  Open();
  Play();
  const std::vector<GroupRef>& groups = Manager().groups;
  SearchTrigger& search = *GameObject::Find("Leader 1")->GetComponentInChildren<SearchTrigger>();
  groups[1]->GroupCount = 3;
  groups[2]->GroupCount = 1;
  groups[3]->GroupCount = 5;
  struct Case {
    const char* what;
    int group;  // -1: free
    bool noticed;
  };
  const Case cases[] = {{"free", -1, true},
                        {"a smaller group's", 2, true},
                        {"its own group's", 1, false},
                        {"a bigger group's", 3, false}};
  for (const Case& c : cases) {
    Follower* f = FreeFollower();
    ASSERT_NE(f, nullptr);
    if (c.group >= 0)
      f->data = groups[size_t(c.group)];
    search.target = nullptr;
    search.StartScan();
    search.OnFollowerEnter(*f);
    EXPECT_EQ(search.target.get() == &f->gameObject(), c.noticed) << c.what;
    EXPECT_EQ(search.scanning, !c.noticed) << c.what;
  }
}

// The growing sphere reaches a follower 3.5 m away within a few frames; one 6 m away stays out
// of its reach and the search ends on a waypoint.
class SearchReachTest : public testing::EngineFixture {
 protected:
  SearchReachTest()
      : EngineFixture({{"Search", [] {
                          auto* manager =
                              GameObject::Create("GameManager")->AddComponent<CrowdManager>();
                          manager->groups.push_back(std::make_shared<GroupData>());
                          GameObject* nodes = GameObject::Create("Waypoints");
                          GameObject::Create("Node", nodes)->transform().SetPosition({30, 0, 0});
                          nodes->AddComponent<WaypointRegistry>();
                          GameObject::Create("Scan")->AddComponent<SearchTrigger>();
                        }}}) {}
  static Follower* PersonAt(Vec3 at) {
    GameObject* person = GameObject::Create("Person");
    person->transform().SetPosition(at);
    auto* f = person->AddComponent<Follower>();
    f->target = person;  // stands where it is
    return f;
  }
};

TEST_F(SearchReachTest, TheGrowingSphereReachesWhatIsWithinTheScanArea) {
  engine().LoadSceneNow(0);
  Frame();
  auto* search = GameObject::FindObjectOfType<SearchTrigger>();
  search->transform().SetPosition({0, 0.88f, 0});
  const struct {
    float distance;
    bool reached;
  } cases[] = {{3.5f, true}, {6, false}};
  for (const auto& c : cases) {
    Follower* f = PersonAt({c.distance, 0, 0});
    Frames(2);  // the follower starts; the sphere is back at its starting size
    search->target = nullptr;
    search->StartScan();
    Frames(15);
    EXPECT_FALSE(search->scanning) << c.distance;
    EXPECT_EQ(search->target.get() == &f->gameObject(), c.reached) << c.distance;
    EXPECT_EQ(search->transform().localScale(), search->startingScale) << c.distance;
    f->gameObject().SetActive(false);
  }
}

// The camera's ray through the middle of the view turns the building it meets see-through and
// clears it again once the view is free; people (their layer) never stop the ray.
class ClearViewerTest : public testing::EngineFixture {
 protected:
  ClearViewerTest()
      : EngineFixture({{"View", [] {
                          GameObject* camera = GameObject::Create("Camera");
                          camera->AddComponent<ClearViewer>();
                          GameObject* building = GameObject::Create("Building");
                          building->SetTag(crowd_keys::kBuildingsTag);
                          building->transform().SetPosition({0, 0, 10});
                          building->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
                          building->AddComponent<MeshRenderer>()->SetSharedMaterial(
                              Material::Create("Facade", Color::Rgb8(200, 120, 90)));
                          GameObject* person = GameObject::Create("Person");
                          person->SetLayer(crowd_keys::kPeopleLayer);
                          person->transform().SetPosition({0, 0, 5});
                          person->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
                        }}}) {}
};

TEST_F(ClearViewerTest, TheBuildingInTheMiddleOfTheViewTurnsSeeThroughAndBack) {
  engine().LoadSceneNow(0);
  Frames(3);
  GameObject* building = GameObject::Find("Building");
  const MaterialPtr facade = building->GetComponent<MeshRenderer>()->sharedMaterial;
  EXPECT_FLOAT_EQ(facade->color().a, ClearViewer::kSeeThrough);
  EXPECT_NEAR(facade->color().r, 200 / 255.0f, 1e-3f) << "the colour is kept";
  building->transform().SetPosition({30, 0, 10});
  Frames(3);
  EXPECT_FLOAT_EQ(facade->color().a, 1);
}

}  // namespace
}  // namespace sg
