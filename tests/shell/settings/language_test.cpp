/*
 * Checks that a label picks its text by the language name in the preferences. Labels get their
 * component first and take their text during the next frame, so each test stores the language
 * before it runs one. The last test adds the title component, which overwrites the stored language
 * and has to do so before the labels read it.
 */
#include <gtest/gtest.h>

#include "common/ui_kit.h"
#include "platform/core/game_object.h"
#include "shell/settings/in_text_language.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class LanguageTest : public testing::EngineFixture {
 protected:
  Text* Label(const char* initial) {
    Text* t = ui::MakeText(canvas, "Label", ui::Box::Fill(), initial, 40, Color::White());
    return t;
  }
  // Member initialisers run after the base class constructor, so the fixture's engine is set up
  // before the canvas is made.
  GameObject* canvas = ui::MakeCanvas();
};

TEST_F(LanguageTest, ALabelShowsTheFieldOfTheStoredLanguage) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"ChinaS", "开始"},   {"English", "Start"},
      {"Russian", "Старт"}, {"ChinaT", ""},  // a language whose field is unset shows an empty text
      {"Klingon", "orig"},                   // not a language name: the label stays as it is
      {"", "orig"},
  };
  for (const Case& c : cases) {
    PlayerPrefs::SetString("Language", c.stored);
    Text* text = Label("orig");
    auto* label = text->gameObject().AddComponent<InTextLanguage>();
    // Texts fills the simplified Chinese and English fields and hands back the label, so that a
    // further language can be set in the same statement.
    label->Texts("开始", "Start").Russian = "Старт";
    Frame();
    EXPECT_EQ(text->text, c.shown) << c.stored;
  }
}

TEST_F(LanguageTest, EveryLanguageNameReachesItsOwnField) {
  InTextLanguage label;
  // Each field holds its own name, so two swapped entries in the lookup would show up as a
  // mismatch.
  label.Russian = "Russian";
  label.English = "English";
  label.Spanish = "Spanish";
  label.Portuguese = "Portuguese";
  label.Turkish = "Turkish";
  label.Japan = "Japan";
  label.Korean = "Korean";
  label.Deutsch = "Deutsch";
  label.French = "French";
  label.ChinaS = "ChinaS";
  label.ChinaT = "ChinaT";
  for (std::string_view name : kLanguageNames) {
    const std::string* field = label.Field(name);
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(*field, name);
  }
  EXPECT_EQ(label.Field("chinas"), nullptr);  // names are exact
}

TEST_F(LanguageTest, TheTitleStoresSimplifiedChineseBeforeItsLabelsStart) {
  PlayerPrefs::SetString("Language", "English");
  // The batch holds the components back until they are all added and wired. The title component is
  // added last, yet its language must be in place when the translated label starts.
  engine().world().BeginBatch();
  Text* logo = Label("");
  Text* loading = Label("");
  Text* translated = Label("");
  translated->gameObject().AddComponent<InTextLanguage>()->Texts("派对", "Party");
  auto* intro = canvas->AddComponent<IntroLanguage>();
  intro->LogoText = logo;
  intro->LoadingText = loading;
  engine().world().EndBatch();
  Frame();
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "ChinaS");
  EXPECT_EQ(logo->text, intro->title);
  EXPECT_EQ(loading->text, "载入中......");
  EXPECT_EQ(translated->text, "派对");
}

}  // namespace
}  // namespace sg
