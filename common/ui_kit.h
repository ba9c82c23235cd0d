#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg::ui {

// Where an element sits in its parent: an anchor point of the parent (0..1), an offset from it
// and a size, both in reference units; or stretched over the parent with insets.
struct Box {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  bool stretch = false;
  static Box At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, position, size}; }
  static Box Centre(Vec2 position, Vec2 size) { return {{0.5f, 0.5f}, position, size}; }
  static Box Fill(float inset = 0) {
    Box b;
    b.stretch = true;
    b.size = {inset, inset};
    return b;
  }
};

// Scene-building helpers for the user interface: every screen of the app is made of these, so the
// look stays consistent.
GameObject* MakeCanvas(std::string name = "Canvas", Vec2 referenceResolution = {1080, 1920},
                       int sortingOrder = 0);
GameObject* MakeRect(GameObject* parent, std::string name, const Box& box);
Image* MakeImage(GameObject* parent, std::string name, const Box& box, Color color,
                 Sprite sprite = Sprite::Rounded(0.18f));
Text* MakeText(GameObject* parent, std::string name, const Box& box, std::string text,
               float fontSize, Color color, TextAnchor alignment = TextAnchor::kMiddleCenter);
// A rounded, coloured button with a centred label (and an optional icon on its left).
Button* MakeButton(GameObject* parent, std::string name, const Box& box, std::string label,
                   Color color, float fontSize = 48, std::string icon = {});
// The object named "Main Camera", tagged "MainCamera", with a camera.
GameObject* MakeMainCamera(Color background);

}  // namespace sg::ui
