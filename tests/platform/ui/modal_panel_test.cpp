#include "platform/ui/modal_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// A screen-filling button under the pointer that opens a dialog whose own screen-filling button
// lies exactly where the pointer is: the double-click case.
class ModalPanelTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    opener = AddButton(canvasObject, "Opener");
    opener->OnClick("Open", [this] { dialog->gameObject().SetActive(true); });
    GameObject* dialogObject = GameObject::Create("Dialog");
    dialogObject->transform().SetParent(&canvasObject->transform(), false);
    dialogObject->AddComponent<RectTransform>()->Stretch();
    dialog = dialogObject->AddComponent<ModalPanel>();
    answer = AddButton(dialogObject, "Answer");
    answer->OnClick("Answer", [this] { ++answers; });
    close = AddButton(dialogObject, "Close");
    close->OnClick("Close", [this] { dialog->gameObject().SetActive(false); });
    dialog->closeButton = close;
    dialogObject->SetActive(false);
    engine().System<EventSystem>();
    Frame();
  }
  Button* AddButton(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    go->AddComponent<RectTransform>()->Stretch();
    go->AddComponent<Image>();
    return go->AddComponent<Button>();
  }
  void Click() {
    engine().input().PointerDown(0, {100, 100});
    Frame();
    engine().input().PointerUp(0, {100, 100});
    Frame();
  }
  Button* opener = nullptr;
  Button* answer = nullptr;
  Button* close = nullptr;
  ModalPanel* dialog = nullptr;
  int answers = 0;
};

TEST_F(ModalPanelTest, TheSecondClickOfADoubleClickDoesNotAnswerTheDialogItOpened) {
  // "Close" is the dialog's topmost button; hide it so "Answer" is what the pointer is over.
  close->gameObject().SetActive(false);
  Click();
  ASSERT_TRUE(dialog->isActiveAndEnabled());
  Click();  // 2 frames after it showed
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(dialog->isActiveAndEnabled());
  RunSeconds(ModalPanel::kPressGuardSeconds);
  Click();
  EXPECT_EQ(answers, 1);
}

TEST_F(ModalPanelTest, APressThatBeganElsewhereDoesNotClickTheButtonItEndsOn) {
  close->gameObject().SetActive(false);
  engine().input().PointerDown(0, {100, 100});
  Frame();
  dialog->gameObject().SetActive(true);  // shows while the button is held
  RunSeconds(0.5);
  engine().input().PointerUp(0, {100, 100});
  Frame();
  EXPECT_EQ(answers, 0);
}

TEST_F(ModalPanelTest, EscapeClosesTheTopmostPanelThroughItsCloseButtonAndOnlyThen) {
  EXPECT_FALSE(HandleEscapeInScene());  // nothing open: the key means "back"
  dialog->gameObject().SetActive(true);
  // A second panel drawn above the first closes first.
  GameObject* upper = GameObject::Create("Upper");
  upper->transform().SetParent(&dialog->transform().parent()->gameObject().transform(), false);
  upper->AddComponent<RectTransform>()->Stretch();
  auto* upperPanel = upper->AddComponent<ModalPanel>();
  Frame();
  EXPECT_EQ(ModalPanel::Topmost(), upperPanel);
  EXPECT_TRUE(HandleEscapeInScene());
  EXPECT_FALSE(upper->activeSelf());  // no close button: the panel hides itself
  EXPECT_TRUE(dialog->isActiveAndEnabled());
  EXPECT_TRUE(HandleEscapeInScene());
  EXPECT_FALSE(dialog->isActiveAndEnabled());
  EXPECT_FALSE(HandleEscapeInScene());
}

TEST_F(ModalPanelTest, WithNoPanelOpenTheLastActiveEscapeActionTakesTheKey) {
  int pauses = 0;
  GameObject::Create("Match")->AddComponent<EscapeAction>()->action = [&] {
    ++pauses;
    return true;
  };
  EXPECT_TRUE(HandleEscapeInScene());
  EXPECT_EQ(pauses, 1);
  dialog->gameObject().SetActive(true);
  EXPECT_TRUE(HandleEscapeInScene());  // the open panel first
  EXPECT_EQ(pauses, 1);
}

}  // namespace
}  // namespace sg
