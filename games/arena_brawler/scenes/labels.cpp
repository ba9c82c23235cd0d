/*
 * Fixes the shared style, outlined and centred both ways, in one helper that returns the text for
 * further changes.
 */
#include "games/arena_brawler/scenes/labels.h"

namespace sg::arena_scene {

Text* Label(GameObject* parent, std::string name, const ui::Box& box, std::string text, float size,
            Color colour) {
  return ui::MakeOutlinedText(parent, std::move(name), box, std::move(text), size, colour,
                              TextAnchor::kMiddleCenter, 0.85f);
}

}  // namespace sg::arena_scene
