/*
 * Drives objects through the engine and compares the callbacks they receive with exact sequences.
 * Recorder components append their id and the callback name to the shared g_log, which tests clear
 * again midway to look at one step alone. Activation and immediate destruction take effect inside
 * the call, while Start, the updates, deferred destruction and scene loads wait for a Frame call,
 * so where a test places its frames decides what it proves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

std::vector<std::string> g_log;

class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override { g_log.push_back(id_ + ".Awake"); }
  void OnEnable() override { g_log.push_back(id_ + ".OnEnable"); }
  void Start() override { g_log.push_back(id_ + ".Start"); }
  void FixedUpdate() override {
    if (logUpdates)
      g_log.push_back(id_ + ".FixedUpdate");
  }
  void Update() override {
    if (logUpdates)
      g_log.push_back(id_ + ".Update");
  }
  void LateUpdate() override {
    if (logUpdates)
      g_log.push_back(id_ + ".LateUpdate");
  }
  void OnDisable() override { g_log.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(id_ + ".OnDestroy"); }
  // Off by default, so tests about creation and destruction can compare the whole log without
  // entries for each frame.
  bool logUpdates = false;

 private:
  std::string id_;
};

class LifecycleTest : public testing::EngineFixture {
 protected:
  // The log is global and outlives the fixture, so entries left by an earlier test would otherwise
  // lead the next comparison.
  void SetUp() override { g_log.clear(); }
};

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartThenUpdatesInOrder) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  r->logUpdates = true;
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  g_log.clear();
  Frame();  // first frame: no time passes, so no fixed step
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  g_log.clear();
  Frames(2);  // 2/60 s: one fixed step of 0.02 s falls in the second of them
  // The first of the two frames brings the fixed clock to 0.0167 s, short of 0.02. The second
  // brings it to 0.0333 s, which pays for one step, run before that frame's Update, and leaves
  // 0.0133 s.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.FixedUpdate",
                                             "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, BatchAwakesAfterFieldsAreSetInSceneOrder) {
  engine().world().BeginBatch();
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", parent);
  // The child gets its component before the parent does, so the expected parent-first order can
  // only come from the hierarchy, not from the order of the adds.
  child->AddComponent<Recorder>("c");
  parent->AddComponent<Recorder>("p");
  EXPECT_TRUE(g_log.empty());
  engine().world().EndBatch();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationAndLaterEnablesAreRespawns) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  EXPECT_TRUE(g_log.empty());
  go->SetActive(true);
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
  g_log.clear();
  // No frame has run yet, so Start is still pending. It comes once, although OnEnable has already
  // run twice.
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenButNotAlreadyInactiveOnes) {
  auto* parent = GameObject::Create("p");
  auto* on = GameObject::Create("on", parent);
  auto* off = GameObject::Create("off", parent);
  on->AddComponent<Recorder>("on");
  off->AddComponent<Recorder>("off");
  off->SetActive(false);
  g_log.clear();
  parent->SetActive(false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"on.OnDisable"}));
  // activeSelf is the object's own switch, which the parent leaves alone; activeInHierarchy also
  // needs the ancestors to be active.
  EXPECT_FALSE(on->activeInHierarchy());
  EXPECT_TRUE(on->activeSelf());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadNull) {
  auto* go = GameObject::Create("victim");
  go->AddComponent<Recorder>("v")->logUpdates = true;
  Ref<GameObject> handle(go);
  Ref<Recorder> component(go->GetComponent<Recorder>());
  Frame();
  // Drops the Start and update entries of the frame before, so that the last comparison can show
  // that no update followed Destroy.
  g_log.clear();
  Destroy(go);
  EXPECT_TRUE(handle);  // still there until the end of the frame
  EXPECT_EQ(GameObject::Find("victim"), go);
  Frame();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(component);
  EXPECT_EQ(GameObject::Find("victim"), nullptr);
  // An object waiting for destruction gets no more updates.
  EXPECT_EQ(g_log, (std::vector<std::string>{"v.OnDisable", "v.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesGameTime) {
  Ref<GameObject> handle(GameObject::Create("timed"));
  // The first frame passes no time, so it is spent before the delay begins. After that 0.45 s
  // falls short of the 0.5 s delay and 0.55 s is past it.
  Frame();
  Destroy(handle.get(), 0.5f);
  RunSeconds(0.45);
  EXPECT_TRUE(handle);
  RunSeconds(0.1);
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyImmediateNullsHandlesAtOnce) {
  auto* go = GameObject::Create("now");
  GameObject::Create("child", go);
  Ref<GameObject> handle(go);
  // No frame follows: the handle and the name search must see the result as soon as the call
  // returns, and the child goes with its parent.
  DestroyImmediate(go);
  EXPECT_FALSE(handle);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleTest, FindsRunInSceneOrderAndSkipInactiveObjects) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  auto* a1 = GameObject::Create("A1", a);
  // Tagged in an order unlike the scene's, so the result cannot simply repeat the tagging order.
  // Scene order puts a child directly after its parent: a, a1, then b.
  for (auto* go : {b, a1, a})
    go->SetTag("Player");
  auto players = GameObject::FindGameObjectsWithTag("Player");
  EXPECT_EQ(players, (std::vector<GameObject*>{a, a1, b}));
  a1->SetActive(false);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{a, b}));
  EXPECT_EQ(GameObject::Find("A1"), nullptr);
  // The search below a transform still reaches an inactive child, unlike the global one above.
  EXPECT_EQ(a->transform().Find("A1"), &a1->transform());
}

TEST_F(LifecycleTest, PrefabClonesAreNamedAndAwokenOnceBuilt) {
  Prefab prefab("Shell", [](GameObject& root) {
    root.AddComponent<Recorder>("shell");
    GameObject::Create("Spark", &root);
  });
  auto* clone = prefab.Instantiate(Vec3{1, 2, 3}, Quat::Identity());
  EXPECT_EQ(clone->name(), "Shell(Clone)");
  EXPECT_EQ(clone->transform().position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(clone->transform().childCount(), 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"shell.Awake", "shell.OnEnable"}));
  // A default-made prefab has nothing to build and gives null, not an empty object.
  EXPECT_EQ(Prefab().Instantiate(), nullptr);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
  auto* parent = GameObject::Create("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  auto* child = GameObject::Create("child");
  child->transform().SetPosition({10, 0, 5});
  // The parent is turned by 90 degrees and sits at x 10, so the child's local pose must be worked
  // out anew for its world position to stay at (10, 0, 5).
  child->transform().SetParent(&parent->transform());
  const Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, 5, 1e-4);
  // Moving the parent by -10 along x must take the child from x 10 to 0, which shows that it is
  // really attached.
  parent->transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child->transform().position().x, 0, 1e-4);
  EXPECT_FLOAT_EQ(parent->transform().eulerAngles().y, 90.0f);
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsAndAwakesTheNewSceneAtTheEndOfTheFrame) {
  // The fixture's engine goes before the new one is made, so the two never exist together; static
  // calls such as GameObject::Create are not told which engine to use.
  engine_.reset();
  EngineConfig config;
  config.scenes = {{"one", [] { GameObject::Create("first")->AddComponent<Recorder>("first"); }},
                   {"two", [] { GameObject::Create("second")->AddComponent<Recorder>("second"); }}};
  engine_ = std::make_unique<Engine>(std::move(config));
  engine().LoadSceneNow(0);
  auto* keeper = GameObject::Create("keeper");
  keeper->DontDestroyOnLoad();
  Frame();
  g_log.clear();
  // This only files a request: the active scene stays "one" until the frame ends.
  SceneManager::LoadScene("two");
  EXPECT_EQ(SceneManager::activeSceneName(), "one");
  Frame();
  EXPECT_EQ(SceneManager::activeSceneName(), "two");
  // The old scene is torn down before the new one awakes. The switch comes after the frame's
  // updates, so second has no Start entry yet.
  EXPECT_EQ(g_log, (std::vector<std::string>{"first.OnDisable", "first.OnDestroy", "second.Awake",
                                             "second.OnEnable"}));
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  SceneManager::LoadScene("missing");  // not in the build list: nothing happens
  Frame();
  EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
}

}  // namespace
}  // namespace sg
