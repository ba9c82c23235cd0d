/*
 * Wraps the UI kit so that every caption gets a Chinese text at creation and its English one
 * through Translate right after. Panel and BackButton place themselves by the same title bar
 * height, so a back button lines up with the bar of the panel it is put on.
 */
#include "party/framework/scenes/party_ui.h"

#include "common/theme.h"
#include "shell/settings/in_text_language.h"

namespace sg::party_ui {

namespace {
// The title bar is the top 150 reference units of every panel.
constexpr float kTitleBarHeight = 150;
}  // namespace

Text* Label(GameObject* parent, std::string name, const ui::Box& box, std::string chinese,
            std::string english, float fontSize, Color color, TextAnchor alignment) {
  Text* text =
      ui::MakeText(parent, std::move(name), box, std::move(chinese), fontSize, color, alignment);
  Translate(text, std::move(english));
  return text;
}

Button* ActionButton(GameObject* parent, std::string name, const ui::Box& box, std::string chinese,
                     std::string english, Color color, Component* target, std::string operation,
                     float fontSize, std::string icon) {
  Button* button = ui::MakeButton(parent, std::move(name), box, std::move(chinese), color, fontSize,
                                  std::move(icon));
  Translate(button, std::move(english));
  // Without a target the button is still built and translated, but pressing it runs no operation.
  if (target != nullptr)
    button->Bind(target, std::move(operation));
  return button;
}

Button* BackButton(GameObject* parent, Component* target, std::string operation) {
  // Centred in the title bar, 75 units below the top edge, and spanning x = 35 to 265.
  const ui::Box box = ui::Box::At({0, 1}, {150, -kTitleBarHeight / 2}, {230, 100});
  // `operation` serves as both object name and bound operation, so it is copied twice; moving it
  // into one argument could leave the other empty.
  return ActionButton(parent, operation, box, "返回", "Back", theme::kAccent, target, operation, 40,
                      "back");
}

GameObject* Panel(GameObject* parent, std::string name, std::string chinese, std::string english,
                  Color background) {
  Image* panel =
      ui::MakeImage(parent, std::move(name), ui::Box::Fill(), background, Sprite::Rect());
  GameObject* go = &panel->gameObject();
  ui::MakeImage(go, "TitleBar",
                ui::Box::At({0.5f, 1}, {0, -kTitleBarHeight / 2}, {1920, kTitleBarHeight}),
                Color::Rgb8(0, 0, 0, 60), Sprite::Rect())
      ->raycastTarget = false;
  Label(go, "Title", ui::Box::At({0.5f, 1}, {0, -kTitleBarHeight / 2}, {1100, 110}),
        std::move(chinese), std::move(english), 64, theme::kPaper)
      ->bold = true;
  return go;
}

ui::Modal Modal(GameObject* parent, std::string name, Vec2 cardSize) {
  return ui::MakeModal(parent, std::move(name), cardSize, theme::kShade, theme::kPaper);
}

}  // namespace sg::party_ui
