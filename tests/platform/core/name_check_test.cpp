#include "platform/core/name_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// A controller as the mini-games write them: one operation reached by name.
class NameCheckedController : public Component {
 public:
  NameCheckedController() {
    Expose("StartGame", [this] { ++started; });
  }
  int started = 0;
};

class NameCheckTest : public testing::EngineFixture {
 protected:
  NameCheckTest() {
    object_ = GameObject::Create("Main Camera");
    controller_ = object_->AddComponent<NameCheckedController>();
  }
  ~NameCheckTest() override { NameCheck::SetMode(NameCheck::Mode::kStop); }

  GameObject* object_;
  NameCheckedController* controller_;
};

using NameCheckDeathTest = NameCheckTest;

// The test build stops at the misspelt call, and the message says where to look.
TEST_F(NameCheckDeathTest, AMisspeltNameStopsATestBuildNamingTheObjectAndTheOperation) {
  ASSERT_EQ(NameCheck::mode(), NameCheck::Mode::kStop);
  EXPECT_DEATH(controller_->Invoke("StartGmae", 1.2f),
               "Invoke of \"StartGmae\" on object \"Main Camera\" \\(NameCheckedController\\)");
  EXPECT_DEATH(controller_->InvokeRepeating("UpdateTimre", 0, 0.01667f),
               "InvokeRepeating of \"UpdateTimre\" on object \"Main Camera\"");
  GameObject* buttonObject = GameObject::Create("RestartButton");
  Button* button = buttonObject->AddComponent<Button>();
  EXPECT_DEATH(button->Bind(controller_, "RestartButon"),
               "button of \"RestartButon\" on object \"Main Camera\"");
}

TEST_F(NameCheckTest, ExposedNamesPassAndRun) {
  controller_->Invoke("StartGame", 0.5f);
  controller_->InvokeRepeating("StartGame", 1, 1);
  GameObject* buttonObject = GameObject::Create("Go");
  buttonObject->AddComponent<Button>()->Bind(controller_, "StartGame").Press();
  EXPECT_EQ(controller_->started, 1);
  RunSeconds(2.05);
  EXPECT_EQ(controller_->started, 1 + 1 + 2);
}

// A release build keeps going: the call does nothing, and one line says so however often the
// same name is called.
TEST_F(NameCheckTest, AReleaseBuildLogsOneLineOnceAndTheCallDoesNothing) {
  NameCheck::SetMode(NameCheck::Mode::kLogOnce);
  std::vector<std::string> lines;
  const int sink = Log::AddSink([&](std::string_view line) { lines.emplace_back(line); });
  for (int i = 0; i < 3; ++i)
    controller_->Invoke("StartGmaeLater", 0.1f);
  controller_->Invoke("StartGame", 0.1f);
  RunSeconds(0.5);
  Log::RemoveSink(sink);
  EXPECT_FALSE(controller_->IsInvoking("StartGmaeLater"));
  EXPECT_EQ(controller_->started, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"StartGmaeLater\" on object \"Main Camera\""), std::string::npos)
      << lines[0];
}

}  // namespace
}  // namespace sg
