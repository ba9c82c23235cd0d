// The sea battle's rules on the real "SeaBattle" scene: the sling's pull and release, the
// cannonball's splash and hits, the ships' route and launchers, the bots' distances, the end.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>

#include "party/minigames/sea_battle/cannon_ball_script.h"
#include "party/minigames/sea_battle/sea_tags.h"
#include "party/minigames/sea_battle/ship_spawner.h"
#include "party/sea_battle/sea_battle_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg {
namespace {

using testing::SeaBattleFixture;

class SeaBattleRulesTest : public SeaBattleFixture {
 protected:
  // Balls that appeared since the last call.
  int NewBalls() {
    int fresh = 0;
    for (CannonBallScript* ball : GameObject::FindObjectsOfType<CannonBallScript>())
      fresh += seen_.insert(ball->gameObject().instanceId()).second ? 1 : 0;
    return fresh;
  }
  std::set<std::string> PopUpTexts() {
    std::set<std::string> texts;
    for (Text* text : GameObject::FindObjectsOfType<Text>()) {
      const Transform* parent = text->transform().parent();
      if (parent != nullptr && parent->gameObject().name().rfind("ScorePopUp", 0) == 0)
        texts.insert(text->text);
    }
    return texts;
  }
  std::set<uint64_t> seen_;
};

// A pull and a release fire once; a release without a ball does nothing; the next ball lies in
// the sling 2 s after the shot.
TEST_F(SeaBattleRulesTest, TheSlingNeedsAPullAndAReleaseAndTwoSecondsToReload) {
  StartSeaBattle();
  RunToStart();
  InputState& input = engine().input();
  SeaBattlePlayer& red = Cannon(0);
  ASSERT_TRUE(red.IsReady) << "a human's first ball lies in the sling";
  NewBalls();

  input.SetGamepadAxes(0, {0, -1});  // pulled straight back: the cannon points up, to the sea
  Frames(5);
  EXPECT_FALSE(red.isShoot);
  EXPECT_TRUE(red.isFire);
  EXPECT_EQ(NewBalls(), 0) << "pulling alone does not fire";
  input.SetGamepadAxes(0, {0, 0});
  Frame();
  EXPECT_EQ(NewBalls(), 1);
  EXPECT_FALSE(red.IsReady);
  EXPECT_FALSE(red.FakeBall->activeSelf());

  // Again before the reload: nothing.
  input.SetGamepadAxes(0, {0, -1});
  Frames(5);
  input.SetGamepadAxes(0, {0, 0});
  Frames(5);
  EXPECT_EQ(NewBalls(), 0);

  RunSeconds(1.9);
  EXPECT_TRUE(red.IsReady);
  EXPECT_TRUE(red.FakeBall->activeSelf());
  EXPECT_FALSE(red.isFire);
  Frames(10);
  EXPECT_EQ(NewBalls(), 0) << "a loaded sling that was not pulled does not fire";
}

// The cannon turns its local y away from the stick, as a sling is drawn.
TEST_F(SeaBattleRulesTest, TheCannonPointsAwayFromTheStick) {
  struct Case {
    Vec2 stick;
    Vec2 aim;
  } cases[] = {{{0, -1}, {0, 1}}, {{1, -1}, {-0.707f, 0.707f}}, {{-1, 0}, {1, 0}}};
  for (const Case& c : cases) {
    StartSeaBattle();
    RunToStart();
    engine().input().SetGamepadAxes(0, c.stick);
    RunSeconds(1);
    const Vec2 up = Cannon(0).transform().up().xy();
    EXPECT_NEAR(up.x, c.aim.x, 0.02f) << c.stick.x << ", " << c.stick.y;
    EXPECT_NEAR(up.y, c.aim.y, 0.02f) << c.stick.x << ", " << c.stick.y;
    engine().input().SetGamepadAxes(0, {0, 0});
    Frame();
  }
}

// The water slows a ball; it splashes where it slowed down, long before its 3.5 s are up. A ball
// that nothing slows is gone after 3.5 s all the same.
TEST_F(SeaBattleRulesTest, ABallSplashesWhereItSlowsDownOrAfterItsLifetime) {
  StartSeaBattle();
  RunToStart();
  GameObject& ball = Fire(0, {-6, 0}, 0);
  Ref<GameObject> flying = &ball;
  RunSeconds(0.4);
  ASSERT_TRUE(flying);
  EXPECT_EQ(Count("Splash"), 0);
  RunSeconds(0.4);
  EXPECT_FALSE(flying) << "sunk before 1 s";
  EXPECT_EQ(Count("Splash"), 1);
  for (Transform* root : World::Current().roots()) {
    if (root->gameObject().name().rfind("Splash", 0) == 0) {
      EXPECT_NEAR(root->position().x, -6 + 7.2f, 0.4f) << "where it slowed to 3.5";
      EXPECT_NEAR(root->position().y, 0, 0.01f);
    }
  }

  GameObject& free = Fire(0, {-6, 0}, 0);
  free.GetComponent<Rigidbody2D>()->SetDrag(0);
  Ref<GameObject> unslowed = &free;
  RunSeconds(3.4);
  EXPECT_TRUE(unslowed);
  RunSeconds(0.15);
  EXPECT_FALSE(unslowed);
}

// Another colour's ship earns the shooter a point, one's own colour costs one (below zero too);
// the ship leaves a wreck and a pop-up with the sign.
TEST_F(SeaBattleRulesTest, HitSignsByTheShipsColour) {
  struct Case {
    int shooter, ship;
    int delta;
    const char* popUp;
  } cases[] = {{0, 1, 1, "+1"}, {0, 0, -1, "-1"}, {0, 0, -1, "-1"},
               {2, 3, 1, "+1"}, {3, 3, -1, "-1"}, {1, 2, 1, "+1"}};
  StartSeaBattle();
  RunToStart();
  std::array<int, 4> expected{};
  int wrecks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shooter) + " on " + std::to_string(c.ship));
    Ref<GameObject> ship = &PlaceShip(c.ship, {0, 0}).gameObject();
    Fire(c.shooter, {-2.5f, 0}, 0);
    RunSeconds(0.3);
    EXPECT_FALSE(ship) << "sunk";
    expected[size_t(c.shooter)] += c.delta;
    EXPECT_EQ(match().ColorCount, expected);
    EXPECT_EQ(Count("ShipRuin"), ++wrecks);
    EXPECT_EQ(PopUpTexts(), std::set<std::string>{c.popUp});
    RunSeconds(2);  // the wreck and the pop-up fade
    wrecks = Count("ShipRuin");
  }
  EXPECT_EQ(match().ColorCount[0], -1);
}

// Balls meet ships only: two balls cross each other untouched, and a ball passes over a cannon.
TEST_F(SeaBattleRulesTest, ABallNeverRemovesCannonsOrOtherBalls) {
  StartSeaBattle();
  RunToStart();
  Ref<GameObject> east = &Fire(0, {-2, 0}, 0);
  Ref<GameObject> west = &Fire(1, {2, 0}, 180);
  Ref<GameObject> overCannon = &Fire(2, Cannon(2).transform().position().xy() + Vec2{-2, 0}, 0);
  RunSeconds(0.25);
  EXPECT_TRUE(east);
  EXPECT_TRUE(west);
  EXPECT_TRUE(overCannon);
  EXPECT_EQ(Count("BigExplosion"), 0);
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_FALSE(Cannon(slot).gameObject().isDestroyPending());
  EXPECT_EQ(match().ColorCount, (std::array<int, 4>{}));
}

// Balls that reach one ship in the same step all sink it: each shooter gets its point.
TEST_F(SeaBattleRulesTest, BallsArrivingTogetherAllCount) {
  StartSeaBattle();
  RunToStart();
  PlaceShip(1, {0, 0});
  Fire(0, {-2.5f, 0}, 0);
  Fire(2, {2.5f, 0}, 180);
  RunSeconds(0.3);
  EXPECT_EQ(match().ColorCount, (std::array<int, 4>{1, 0, 1, 0}));
  EXPECT_EQ(Count("ShipRuin"), 1) << "one ship, one wreck";
}

// A ship follows its route to the far end and is gone there, at about 2 units a second; a
// follower that is not a ship goes round its route again and keeps to its own speed cap.
TEST_F(SeaBattleRulesTest, ShipsSailTheirRouteAndLeaveAtItsEnd) {
  StartSeaBattle();
  RunToStart();
  SharkScript& ship = PlaceShip(3, {-11.4f, 0}, 0, true);
  ship.Path = GameObject::Find("PathEast");
  Ref<GameObject> sailing = &ship.gameObject();
  float fastest = 0;
  int lastNode = 0;
  bool inOrder = true;
  double gone = -1;
  for (int frame = 0; frame < 60 * 20 && gone < 0; ++frame) {
    Frame();
    if (!sailing) {
      gone = engine().time().time;
      break;
    }
    fastest = std::max(fastest, ship.MoveSpeed);
    inOrder = inOrder && (ship.curnode == lastNode || ship.curnode == lastNode + 1);
    lastNode = ship.curnode;
    EXPECT_NEAR(ship.transform().position().y, 0, 0.05f);
  }
  EXPECT_TRUE(inOrder) << "waypoints in their order";
  EXPECT_GE(lastNode, 2);
  EXPECT_LE(fastest, 3.05f);
  EXPECT_GT(fastest, 1.8f);
  ASSERT_GT(gone, 0) << "gone at the end of the route";
  // From the launcher to the trigger at the end (its near side at 12.7, the bow half a hull
  // ahead of the centre): about 23 units.
  EXPECT_NEAR(gone - 1.25, (12.7f - 0.95f + 11.4f) / 2, 1.5) << "about 2 units a second";

  // Not a ship: round again past the end, capped at its own speed.
  SharkScript& bird = PlaceShip(0, {-11.4f, 0}, 0, true);
  bird.IsShip = false;
  bird.IsBats = true;
  bird.MaxSpeed = 1;
  bird.speed = 20;
  bird.Path = GameObject::Find("PathEast");
  bird.gameObject().GetComponent<Rigidbody2D>()->SetDrag(0);
  RunSeconds(5);
  EXPECT_LT(bird.MoveSpeed, 1.5f);
  bird.transform().SetPosition({19, 0, 0});  // at the last waypoint, past the end of the route
  bird.curnode = int(bird.nodes.size()) - 1;
  RunSeconds(1);
  EXPECT_FALSE(bird.gameObject().isDestroyPending());
  EXPECT_EQ(bird.curnode, 0) << "after the last waypoint, the first";
}

// Each launcher sends a ship every `spawnWait` + `waveWait` (each drawn from 2 to 2.5 s), named
// like its template, along its own route.
TEST_F(SeaBattleRulesTest, TheLaunchersSendShipsFromBothEnds) {
  StartSeaBattle({.ships = true});
  for (const char* name : {"ShipSpawnerWest", "ShipSpawnerEast"}) {
    ShipSpawner& spawner = *GameObject::Find(name)->GetComponent<ShipSpawner>();
    EXPECT_GE(spawner.spawnWait, 2);
    EXPECT_LE(spawner.spawnWait, 2.5f);
    EXPECT_GE(spawner.waveWait, 2);
    EXPECT_LE(spawner.waveWait, 2.5f);
  }
  RunSeconds(20);
  for (const char* name : {"ShipSpawnerWest", "ShipSpawnerEast"}) {
    const ShipSpawner& spawner = *GameObject::Find(name)->GetComponent<ShipSpawner>();
    const float every = spawner.spawnWait + spawner.waveWait;
    EXPECT_NEAR(spawner.shipsLaunched(), int((20 - spawner.startWait) / every) + 1, 1) << name;
  }
  int ships = 0;
  for (SharkScript* ship : GameObject::FindObjectsOfType<SharkScript>()) {
    ++ships;
    EXPECT_NE(sea_tags::SlotOfShipName(ship->gameObject().name()), -1) << ship->gameObject().name();
    EXPECT_TRUE(ship->Path);
  }
  EXPECT_GE(ships, 4) << "a crossing takes about 12 s";
}

// A bot cannon draws its sling when its ray meets something 5.5 to 7.5 away and fires at 5.5 or
// nearer; farther than that it only turns.
TEST_F(SeaBattleRulesTest, ABotPullsBetweenFiveAndAHalfAndSevenAndAHalfAndFiresCloser) {
  StartSeaBattle({.playerNumers = 2, .needBot = 1});  // green and yellow are bots
  RunToStart();
  RunSeconds(2.1);  // a bot's first ball
  SeaBattlePlayer& green = Cannon(2);
  ASSERT_TRUE(green.IsAIPlayer);
  ASSERT_TRUE(green.IsReady);
  const Vec2 at = green.transform().position().xy();
  const float halfBeam = 0.33f;  // the ray meets the hull's near side
  NewBalls();
  Ref<GameObject> ship = &PlaceShip(1, at + Vec2{0, -(8.0f + halfBeam)}).gameObject();
  RunSeconds(1);
  EXPECT_FALSE(green.isFire) << "8 away: not yet";
  ship->GetComponent<Rigidbody2D>()->SetPosition(at + Vec2{0, -(6.5f + halfBeam)});
  RunSeconds(0.5);
  EXPECT_TRUE(green.isFire) << "6.5 away: drawn";
  EXPECT_EQ(NewBalls(), 0) << "but not fired";
  ship->GetComponent<Rigidbody2D>()->SetPosition(at + Vec2{0, -(5.0f + halfBeam)});
  RunSeconds(0.1);
  EXPECT_EQ(NewBalls(), 1) << "5 away: fired";
  RunSeconds(0.5);
  EXPECT_EQ(match().ColorCount[2], 1);
}

// Nothing scores after the end: a drawn sling is not fired when the match stops the cannon, and
// a ball that reaches a ship afterwards earns nothing.
TEST_F(SeaBattleRulesTest, NobodyScoresAfterTheEnd) {
  StartSeaBattle();
  RunToStart();
  NewBalls();
  engine().input().SetGamepadAxes(0, {0, -1});
  Frames(5);
  ASSERT_TRUE(Cannon(0).isFire);
  match().GameOver();
  Frame();
  engine().input().SetGamepadAxes(0, {0, 0});
  Frames(10);
  EXPECT_EQ(NewBalls(), 0);
  PlaceShip(1, {0, 0});
  Fire(0, {-2.5f, 0}, 0);
  RunSeconds(0.3);
  EXPECT_EQ(Count("ShipRuin"), 1) << "the ship still sinks";
  EXPECT_EQ(match().ColorCount, (std::array<int, 4>{}));
}

// The 60 s clock ends the match; nobody scoring is a draw with all four keys 0, two colours
// level on top both win.
TEST_F(SeaBattleRulesTest, TheClockEndsTheMatch) {
  struct Case {
    std::array<int, 4> scores;
    std::array<bool, 4> winners;
    bool tie;
    std::array<int, 4> keys;
  } cases[] = {
      {{0, 0, 0, 0}, {}, true, {0, 0, 0, 0}},
      {{2, 4, 4, -1}, {false, true, true, false}, false, {1, 3, 3, 0}},
  };
  for (const Case& c : cases) {
    StartSeaBattle({.tournament = true});
    RunToStart();
    for (int slot = 0; slot < 4; ++slot)
      game().AddPoint(slot, c.scores[size_t(slot)]);
    RunSeconds(59.5);
    EXPECT_FALSE(match().IsGameOver);
    RunSeconds(0.6);
    ASSERT_TRUE(match().IsGameOver);
    EXPECT_EQ(match().result().winners, c.winners);
    EXPECT_EQ(match().result().tie, c.tie);
    EXPECT_EQ(match().result().points, c.keys);
    EXPECT_FALSE(Cannon(0).IsSMove);
  }
}

}  // namespace
}  // namespace sg

namespace sg {
namespace {

// Each player draws and fires its own cannon with its keyboard set, its gamepad's stick and a
// drag on its corner's stick.
TEST_F(SeaBattleRulesTest, EveryPlayerFiresWithItsKeysItsGamepadAndItsStick) {
  StartSeaBattle();
  RunToStart();
  InputState& input = engine().input();
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    const KeyboardSet& keys = kKeyboardSets[slot];
    GameObject* corner = GameObject::Find("PlayerJoystick" + std::to_string(slot + 1));
    ASSERT_NE(corner, nullptr);
    const ScreenRect ring = corner->GetComponent<RectTransform>()->screenRect();
    struct Way {
      const char* name;
      std::function<void(bool)> hold;
    } ways[] = {
        {"keys", [&](bool down) { down ? input.KeyDown(keys.down) : input.KeyUp(keys.down); }},
        {"gamepad",
         [&](bool down) {
           input.SetGamepadAxes(slot, down ? Vec2{0, -1} : Vec2{});
         }},
        {"touch",
         [&](bool down) {
           if (down) {
             input.PointerDown(slot + 1, ring.center());
             Frame();
             input.PointerMove(slot + 1, ring.center() + Vec2{0, -ring.size().y * 0.4f});
           } else {
             input.PointerUp(slot + 1, ring.center() + Vec2{0, -ring.size().y * 0.4f});
           }
         }},
    };
    for (const Way& way : ways) {
      RunSeconds(2.1);  // loaded
      ASSERT_TRUE(Cannon(slot).IsReady) << way.name;
      NewBalls();
      way.hold(true);
      Frames(5);
      EXPECT_TRUE(Cannon(slot).isFire) << way.name << ": drawn";
      for (int other = 0; other < 4; ++other) {
        if (other != slot) {
          EXPECT_FALSE(Cannon(other).isFire) << way.name << ", " << other;
        }
      }
      way.hold(false);
      Frames(2);
      EXPECT_EQ(NewBalls(), 1) << way.name << ": fired";
      EXPECT_FALSE(Cannon(slot).IsReady) << way.name;
    }
  }
}

}  // namespace
}  // namespace sg
