#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/rugby/character_animations.h"
#include "games/rugby/level_completet.h"
#include "games/rugby/win_camera.h"
#include "platform/graphics/camera.h"
#include "platform/time/time.h"
#include "shell/global_value.h"
#include "shell/routing.h"
#include "shell/service.h"
#include "tests/games/rugby/rugby_match.h"

namespace sg {
namespace {

using testing::RugbyMatchTest;

// A whole field as a kick-off places it.
void ExpectFreshField(const GLQGameManager& manager) {
  int blue = 0, red = 0;
  for (const Ref<GameObject>& bot : manager.teamA)
    blue += bot && !bot->isDestroyPending() ? 1 : 0;
  for (const Ref<GameObject>& bot : manager.teamB)
    red += bot && !bot->isDestroyPending() ? 1 : 0;
  EXPECT_EQ(blue, int(manager.teamASpawnPos.size()));
  EXPECT_EQ(red, int(manager.teamBSpawnPos.size()));
  EXPECT_EQ(GameObject::FindObjectsOfType<AICollisionController>().size(), size_t(blue + red));
  EXPECT_EQ(GameObject::FindObjectsOfType<GLQPlayerController>().size(), 1u);
}

TEST_F(RugbyMatchTest, PlayPlacesTheRunnerTheBallAndBothSides) {
  Open();
  EXPECT_TRUE(CanvasScript::instance->panelShown(CanvasScript::kMenuPanel));
  EXPECT_FLOAT_EQ(Time::timeScale(), rugby_keys::kMatchTimeScale);
  EXPECT_EQ(GameObject::Find("PlayerDummy") != nullptr, true);
  Play();
  EXPECT_TRUE(CanvasScript::instance->panelShown(CanvasScript::kMatchPanel));
  EXPECT_EQ(GameObject::Find("PlayerDummy"), nullptr);
  ExpectFreshField(Manager());
  ASSERT_EQ(Balls().size(), 1u);
  EXPECT_EQ(Ball().name(), rugby_keys::kBallName);
  EXPECT_EQ(Bot("TeamA0")->tag(), rugby_keys::kBlueTag);
  EXPECT_EQ(Bot("TeamB5")->tag(), rugby_keys::kRedTag);
}

// The player's runner scores once however often it enters the end zone; the bots' side scores
// once per reset however many of its carriers get there.
TEST_F(RugbyMatchTest, TriesCountOncePerRunnerAndOncePerReset) {
  Open();
  Play();
  GameObject* runner = Runner();
  GiveBall(*runner);
  ASSERT_NE(ball_holding::HeldBall(*runner), nullptr);
  Touch(*runner, Zone(rugby_keys::kBlueEnd));
  Touch(*runner, Zone(rugby_keys::kBlueEnd));
  EXPECT_EQ(Manager().teamAScore, 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), rugby_keys::kTryTimeScale);
  EXPECT_TRUE(WinCamera::instance->shown());
  RunSeconds(1.2);  // the slow motion's second, then the new field
  EXPECT_FLOAT_EQ(Time::timeScale(), rugby_keys::kMatchTimeScale);
  EXPECT_FALSE(WinCamera::instance->shown());
  EXPECT_EQ(Manager().teamAScore, 1);

  // Two red carriers in their end zone within one reset: one point.
  RunSeconds(0.2);
  GameObject* first = Bot("TeamB0");
  GameObject* second = Bot("TeamB1");
  GiveBall(*first);
  Touch(*first, Zone(rugby_keys::kRedEnd));
  ball_holding::Drop(*ball_holding::HeldBall(*first));
  GiveBall(*second);
  Touch(*second, Zone(rugby_keys::kRedEnd));
  Touch(*first, Zone(rugby_keys::kRedEnd));  // without the ball: nothing
  EXPECT_EQ(Manager().teamBScore, 1);
  RunSeconds(1.4);
  // The next reset counts again, and a new player's runner scores again.
  GiveBall(*Bot("TeamB2"));
  Touch(*Bot("TeamB2"), Zone(rugby_keys::kRedEnd));
  EXPECT_EQ(Manager().teamBScore, 2);
  RunSeconds(1.4);
  GiveBall(*Runner());
  Touch(*Runner(), Zone(rugby_keys::kBlueEnd));
  EXPECT_EQ(Manager().teamAScore, 2);
  EXPECT_EQ(EventCount("rugby try "), 4);
  // A runner touching the wrong end zone, or none with the ball, scores nothing.
  RunSeconds(1.4);
  GiveBall(*Bot("TeamA0"));
  Touch(*Bot("TeamA0"), Zone(rugby_keys::kRedEnd));
  Touch(*Runner(), Zone(rugby_keys::kBlueEnd));
  EXPECT_EQ(Manager().teamAScore, 2);
  EXPECT_EQ(Manager().teamBScore, 2);
}

// A reset leaves a whole new field with one ball, even when the old ball was lying loose (the
// scorer lost it during the slow motion), and no replacement due for the old field arrives.
TEST_F(RugbyMatchTest, AResetPlacesAWholeFieldWithExactlyOneBall) {
  Open();
  Play();
  GameObject* runner = Runner();
  Touch(*runner, *Bot("TeamB3"));  // knocked away: a replacement is due in 2 s
  GiveBall(*runner);
  Touch(*runner, Zone(rugby_keys::kBlueEnd));
  Touch(*runner, *Bot("TeamB4"));  // loses the ball in the end zone
  ASSERT_EQ(ball_holding::HeldBall(*runner), nullptr);
  ASSERT_EQ(Balls().size(), 1u);
  RunSeconds(1.2);
  ASSERT_EQ(Balls().size(), 1u);
  EXPECT_EQ(Ball().transform().parent(), nullptr);
  EXPECT_NEAR(Ball().transform().position().x, GLQGameManager::kBallStart.x, 0.5f);
  EXPECT_NEAR(Runner()->transform().position().x, GLQGameManager::kPlayerStart.x, 0.5f);
  EXPECT_FALSE(Runner()->GetComponent<GLQPlayerController>()->touchDown);
  RunSeconds(2);  // past the old field's replacement
  ExpectFreshField(Manager());
  EXPECT_EQ(Balls().size(), 1u);
  EXPECT_EQ(EventCount("rugby field balls=1 blue=6 red=6"), 2);
}

// Bumping a red bot without the ball: it loses its contacts, flies off and is gone 2 s later;
// a replacement enters 2 s later, at the second-last red start, then at the last.
TEST_F(RugbyMatchTest, AKnockedAwayRedBotIsReplacedAtTheRearAfterTwoSeconds) {
  Open();
  Play();
  GLQGameManager& manager = Manager();
  const std::vector<SpawnPoint>& red = manager.teamBSpawnPos;
  GameObject* runner = Runner();
  GameObject* carrier = Bot("TeamB0");
  GiveBall(*carrier);
  Touch(*runner, *carrier);
  Frame();  // removed components go at the end of the frame
  EXPECT_EQ(carrier->GetComponent<AICollisionController>(), nullptr);
  EXPECT_EQ(ball_holding::SenseOf(*carrier), nullptr);
  EXPECT_EQ(Balls().size(), 1u);
  EXPECT_EQ(Ball().transform().parent(), nullptr);  // the ball falls loose
  const Ref<GameObject> gone = carrier;
  RunSeconds(1.2);  // 1.8 s of game time
  EXPECT_TRUE(gone);
  EXPECT_EQ(GameObject::Find("TeamB(Clone)"), nullptr);
  RunSeconds(0.2);
  EXPECT_FALSE(gone);
  GameObject* first = GameObject::Find("TeamB(Clone)");
  ASSERT_NE(first, nullptr);
  const Vec3 at = first->transform().position();
  EXPECT_NEAR(at.x, red[red.size() - 2].position.x, 0.5f);
  EXPECT_NEAR(at.z, red[red.size() - 2].position.z, 0.5f);
  EXPECT_EQ(manager.numB, 2);

  Touch(*runner, *Bot("TeamB1"));
  RunSeconds(1.4);
  std::vector<GameObject*> clones;
  for (GameObject* bot : GameObject::FindGameObjectsWithTag(rugby_keys::kRedTag)) {
    if (bot->name() == "TeamB(Clone)" && bot != first)
      clones.push_back(bot);
  }
  ASSERT_EQ(clones.size(), 1u);
  EXPECT_NEAR(clones[0]->transform().position().z, red.back().position.z, 1.5f);
  EXPECT_NEAR(clones[0]->transform().position().x, red.back().position.x, 1.5f);
  EXPECT_EQ(manager.numB, 3);
}

// Losing the ball to a red bot: knocked back for 0.45 s of game time, unable to steer, the ball
// lying free; then upright and sensing again.
TEST_F(RugbyMatchTest, ThePlayerLosingTheBallIsKnockedBackBriefly) {
  Open();
  Play();
  GameObject* runner = Runner();
  auto& controller = *runner->GetComponent<GLQPlayerController>();
  GiveBall(*runner);
  const float x = runner->transform().position().x;
  Touch(*runner, *Bot("TeamB2"));
  EXPECT_TRUE(controller.playerMovingBack);
  EXPECT_FALSE(ball_holding::SenseOf(*runner)->enabled());
  EXPECT_EQ(Ball().transform().parent(), nullptr);
  RunSeconds(0.2);  // 0.3 s of game time
  EXPECT_TRUE(controller.playerMovingBack);
  EXPECT_LT(runner->transform().position().x, x - 1);  // pushed back, against its facing (+x)
  RunSeconds(0.2);
  EXPECT_FALSE(controller.playerMovingBack);
  EXPECT_TRUE(ball_holding::SenseOf(*runner)->enabled());
  EXPECT_TRUE(runner->GetComponent<Rigidbody>()->isKinematic());
}

// The red bots' tackles: a red carrier meeting a blue bot fumbles and is up 0.3 s later; a blue
// carrier tackled drops the ball and is up 1 s later; a blue bot without the ball is thrown,
// hidden 2 s later and back at once at a rear blue start.
TEST_F(RugbyMatchTest, RedTacklesAndFumbles) {
  Open();
  Play();
  const std::vector<SpawnPoint>& blueStarts = Manager().teamASpawnPos;
  GameObject* red = Bot("TeamB0");
  GiveBall(*red);
  Touch(*red, *Bot("TeamA0"));
  EXPECT_EQ(ball_holding::HeldBall(*red), nullptr);
  EXPECT_TRUE(Knocked(*red));
  RunSeconds(0.25);
  EXPECT_FALSE(Knocked(*red));

  GameObject* blue = Bot("TeamA1");
  GiveBall(*blue);
  Touch(*Bot("TeamB1"), *blue);
  EXPECT_EQ(ball_holding::HeldBall(*blue), nullptr);
  EXPECT_TRUE(Knocked(*blue));
  RunSeconds(0.6);
  EXPECT_TRUE(Knocked(*blue));
  RunSeconds(0.1);
  EXPECT_FALSE(Knocked(*blue));

  GameObject* thrown = Bot("TeamA2");
  Touch(*Bot("TeamB2"), *thrown);
  EXPECT_TRUE(Knocked(*thrown));
  RunSeconds(1.2);
  EXPECT_TRUE(Knocked(*thrown));
  RunSeconds(0.2);
  EXPECT_TRUE(thrown->activeSelf());
  EXPECT_FALSE(Knocked(*thrown));
  const float z = thrown->transform().position().z;
  const float rearX = blueStarts.back().position.x;
  EXPECT_NEAR(thrown->transform().position().x, rearX, 1);
  EXPECT_TRUE(std::abs(z - blueStarts.back().position.z) < 1 ||
              std::abs(z - blueStarts[blueStarts.size() - 2].position.z) < 1);
}

// Knocked over without a timed recovery, a bot gets up after 4 s, every time, not only the
// first.
TEST_F(RugbyMatchTest, EveryKnockOverLastsTheWholeLimit) {
  Open();
  Play();
  GameObject* bot = Bot("TeamA3");
  auto* body = bot->GetComponent<Rigidbody>();
  for (int round = 0; round < 2; ++round) {
    body->SetIsKinematic(false);
    RunSeconds(2.5);  // 3.75 s of game time
    EXPECT_TRUE(Knocked(*bot)) << round;
    RunSeconds(0.25);
    EXPECT_FALSE(Knocked(*bot)) << round;
  }
}

// A match without tries ends 0 : 0 in defeat. The end's work happens once: one advert, one
// result line, the field cleared, and the back key then leads to the hub.
TEST_F(RugbyMatchTest, TheClockEndsTheMatchOnceInDefeatAtNil) {
  Open();
  Play();
  Manager().timeLeft = 1.5f;
  RunSeconds(0.9);
  EXPECT_FALSE(Manager().gameOver);
  EXPECT_FALSE(BackRouting::queries().rugbyMatchOver());
  EXPECT_FALSE(BackRouting::queries().rugbyFirstPanelVisible());
  RunSeconds(0.2);
  EXPECT_TRUE(Manager().gameOver);
  const std::string finalClock = GLQGameManager::timer;
  EXPECT_EQ(finalClock, "00 : 00");
  RunSeconds(3);
  EXPECT_EQ(GLQGameManager::timer, finalClock);
  EXPECT_TRUE(CanvasScript::instance->panelShown(CanvasScript::kResultPanel));
  const LevelCompletet& result = *GameObject::FindObjectOfType<LevelCompletet>();
  EXPECT_TRUE(result.defeated->activeSelf());
  EXPECT_FALSE(result.victory->activeSelf());
  EXPECT_EQ(result.title, result.defeated);
  EXPECT_TRUE(CanvasScript::instance->CenterTwo->activeSelf());
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  EXPECT_EQ(EventCount("result InGame"), 1);
  EXPECT_EQ(Runner(), nullptr);
  EXPECT_TRUE(Balls().empty());
  EXPECT_TRUE(GameObject::FindObjectsOfType<AICollisionController>().empty());
  EXPECT_TRUE(BackRouting::queries().rugbyMatchOver());
}

// A try just before the whistle: the reset comes after the match is over and places nothing.
TEST_F(RugbyMatchTest, AResetAfterTheWhistlePlacesNothing) {
  Open();
  Play();
  Manager().timeLeft = 0.3f;
  GiveBall(*Runner());
  Touch(*Runner(), Zone(rugby_keys::kBlueEnd));
  RunSeconds(2);
  EXPECT_TRUE(Manager().gameOver);
  EXPECT_EQ(Runner(), nullptr);
  EXPECT_TRUE(Balls().empty());
  EXPECT_TRUE(GameObject::FindObjectsOfType<AICollisionController>().empty());
  EXPECT_EQ(EventCount("rugby field"), 1);
  EXPECT_EQ(EventCount("result InGame | place=1 score=1 name=Blue"), 1);
  EXPECT_TRUE(GameObject::FindObjectOfType<LevelCompletet>()->victory->activeSelf());
}

TEST_F(RugbyMatchTest, VideoButtonsFollowTheHostAndAskForRequestOne) {
  Open();
  const Ref<GameObject> button = CanvasScript::instance->videoReward;
  GlobalValue::SetVideoAppear(0);
  Frame();
  EXPECT_FALSE(button->activeSelf());
  GlobalValue::SetVideoAppear(1);
  Frame();
  ASSERT_TRUE(button->activeSelf());
  CanvasScript::instance->OnVideoRewardBtnClick();
  EXPECT_EQ(host().CountOf("show_Inter_Video_Ad"), 1);
  EXPECT_EQ(Service::order_num1, rugby_keys::kVideoRequest);
}

}  // namespace
}  // namespace sg
