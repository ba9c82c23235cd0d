#pragma once

#include <string>

#include "common/ui_kit.h"

namespace sg {
class Component;
}

namespace sg::party_ui {

// Scene-building helpers of the party collection's screens, on top of the app's UI kit. Every
// label carries its Simplified Chinese and English text; button captions show both languages
// in the Chinese text, as the hub does.

// A translated label; it shows `chinese` until the language component picks the stored language.
Text* Label(GameObject* parent, std::string name, const ui::Box& box, std::string chinese,
            std::string english, float fontSize, Color color,
            TextAnchor alignment = TextAnchor::kMiddleCenter);
// A button with a translated caption, bound to `target`'s operation `operation`.
Button* ActionButton(GameObject* parent, std::string name, const ui::Box& box, std::string chinese,
                     std::string english, Color color, Component* target, std::string operation,
                     float fontSize = 44, std::string icon = {});
// The round back button of a panel's top-left corner.
Button* BackButton(GameObject* parent, Component* target, std::string operation);
// A full-screen panel with a plain background and a translated title bar; returns the panel.
GameObject* Panel(GameObject* parent, std::string name, std::string chinese, std::string english,
                  Color background);
// A modal question or sheet in the party look (see ui::MakeModal).
ui::Modal Modal(GameObject* parent, std::string name, Vec2 cardSize);

}  // namespace sg::party_ui
