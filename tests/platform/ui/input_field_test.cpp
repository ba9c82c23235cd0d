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

TEST_F(InputFieldTest, FocusingTheDefaultNameSelectsItSoTypingReplacesIt) {
  field->EndEdit();
  field->defaultText = "叫我第一名";
  struct Case {
    const char* held;
    const char* typed;  // "\b" is Backspace
    const char* after;
  };
  const Case cases[] = {
      {"叫我第一名", "Ann", "Ann"},  // the default is replaced
      {"叫我第一名", "\b", ""},      // Backspace clears the selection
      {"Bob", "by", "Bobby"},        // a name of the player's own is appended to
      {"叫我第一名x", "y", "叫我第一名xy"},
  };
  for (const Case& c : cases) {
    field->SetText(c.held);
    field->Focus();
    if (std::string(c.typed) == "\b")
      field->Backspace();
    else
      field->Type(c.typed);
    EXPECT_EQ(field->text(), c.after) << c.held << " + " << c.typed;
    field->EndEdit();
  }
}

// Leaving the screen (Escape to the hub) with the field focused keeps what was typed.
class InputFieldSceneTest : public testing::EngineFixture {
 protected:
  InputFieldSceneTest()
      : EngineFixture({{"Menu",
                        [this] {
                          field = GameObject::Create("Name")->AddComponent<InputField>();
                          field->onEndEdit = [this](std::string_view t) { ended = t; };
                        }},
                       {"Hub", [] {}}}) {}
  InputField* field = nullptr;
  std::string ended = "(not ended)";
};

TEST_F(InputFieldSceneTest, LeavingTheSceneEndsTheEditWithTheTypedText) {
  engine().LoadSceneNow(0);
  Frame();
  field->Focus();
  field->Type("Zoë");
  engine().LoadSceneNow(1);
  EXPECT_EQ(ended, "Zoë");
}

}  // namespace
}  // namespace sg
