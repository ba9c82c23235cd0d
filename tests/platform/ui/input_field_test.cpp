#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class InputFieldTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    field = GameObject::Create("Name")->AddComponent<InputField>();
    field->characterLimit = 8;
    field->onEndEdit = [this](std::string_view text) { ended = std::string(text); };
    Frame();
    field->Focus();
  }
  InputField* field = nullptr;
  std::string ended = "(not ended)";
};

TEST_F(InputFieldTest, TypingKeepsTheLimitAndDropsControlCharacters) {
  field->Type("叫我\t第一名abcdefgh");
  EXPECT_EQ(field->text(), "叫我第一名abc");
  engine().input().KeyDown("Return");
  Frame();
  EXPECT_EQ(ended, "叫我第一名abc");
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, AHeldBackspaceRepeatsAfterAPauseAndStopsWhenReleased) {
  field->Type("abcdefgh");
  engine().input().KeyDown("Backspace");
  Frame();
  EXPECT_EQ(field->text(), "abcdefg");  // one press, one character
  RunSeconds(0.4);
  EXPECT_EQ(field->text(), "abcdefg");  // still the pause
  RunSeconds(0.2);
  EXPECT_LT(field->text().size(), 6u);  // repeating
  engine().input().KeyUp("Backspace");
  const std::string left = field->text();
  RunSeconds(0.5);
  EXPECT_EQ(field->text(), left);
  field->Backspace();  // removes a whole character, never half of a Chinese one
  field->SetText("名字");
  field->Backspace();
  EXPECT_EQ(field->text(), "名");
}

}  // namespace
}  // namespace sg
