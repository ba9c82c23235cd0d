// GetComponent remembers what it found per type; these tests change the component list between
// look-ups, where a remembered answer could go stale.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class Shape : public Component {};
class Round : public Shape {};
class Square : public Shape {};
// Not a component type: reached by a cross-cast from the component.
class Labelled {
 public:
  virtual ~Labelled() = default;
};
class Tag : public Component, public Labelled {};

class ComponentLookupTest : public testing::EngineFixture {};

TEST_F(ComponentLookupTest, AnswersFollowAddsAndDestroys) {
  GameObject* go = GameObject::Create("thing");
  EXPECT_EQ(go->GetComponent<Shape>(), nullptr);
  Round* round = go->AddComponent<Round>();
  EXPECT_EQ(go->GetComponent<Shape>(), round) << "remembered 'none' outlived an add";
  Square* square = go->AddComponent<Square>();
  EXPECT_EQ(go->GetComponent<Shape>(), round) << "the first in the list wins";
  EXPECT_EQ(go->GetComponent<Square>(), square);

  Destroy(round);  // takes effect at the end of the frame...
  EXPECT_EQ(go->GetComponent<Shape>(), round);
  Frame();  // ...and then the next one answers
  EXPECT_EQ(go->GetComponent<Shape>(), square);
  EXPECT_EQ(go->GetComponent<Round>(), nullptr);
}

// Asks from its OnDestroy, after another component of its object went in the same frame.
Shape* g_seen = nullptr;
class Probe : public Component {
 public:
  void OnDestroy() override { g_seen = gameObject().GetComponent<Shape>(); }
};

TEST_F(ComponentLookupTest, ComponentGoneEarlierInTheSameFrameIsNotAnswered) {
  GameObject* go = GameObject::Create("thing");
  Round* round = go->AddComponent<Round>();
  Square* square = go->AddComponent<Square>();
  Probe* probe = go->AddComponent<Probe>();
  ASSERT_EQ(go->GetComponent<Shape>(), round);
  Destroy(round);
  Destroy(probe);
  Probe* watcher = go->AddComponent<Probe>();
  g_seen = nullptr;
  Frame();
  EXPECT_EQ(g_seen, square) << "answered with the component destroyed before";
  EXPECT_EQ(go->GetComponent<Probe>(), watcher);
  EXPECT_EQ(go->GetComponent<Shape>(), square);
  Destroy(watcher);
  Frame();
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
}

TEST_F(ComponentLookupTest, CrossCastToANonComponentType) {
  GameObject* go = GameObject::Create("thing");
  EXPECT_EQ(go->GetComponent<Labelled>(), nullptr);
  Tag* tag = go->AddComponent<Tag>();
  EXPECT_EQ(go->GetComponent<Labelled>(), static_cast<Labelled*>(tag));
  EXPECT_EQ(go->GetComponent<Labelled>(), static_cast<Labelled*>(tag));
}

}  // namespace
}  // namespace sg
