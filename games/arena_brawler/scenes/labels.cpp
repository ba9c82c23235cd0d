#include "games/arena_brawler/scenes/labels.h"

#include "common/theme.h"
#include "shell/settings/in_text_language.h"

namespace sg::arena_scene {

Text* Label(GameObject* parent, std::string name, const ui::Box& box, std::string text, float size,
            Color colour) {
  Text* t = ui::MakeText(parent, std::move(name), box, std::move(text), size, colour);
  t->outlineColor = theme::kInk.WithAlpha(0.85f);
  return t;
}

void Translate(Text* text, std::string english) {
  text->gameObject().AddComponent<InTextLanguage>()->Texts(text->text, std::move(english));
}

void Translate(Button* button, std::string english) {
  if (Transform* label = button->transform().Find("Label"))
    Translate(label->gameObject().GetComponent<Text>(), std::move(english));
}

}  // namespace sg::arena_scene
