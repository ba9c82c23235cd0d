#pragma once

#include <functional>
#include <string>

#include "common/theme.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/modal_panel.h"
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
// A text outlined in ink (`outline` its opacity), readable over a lit 3D scene.
Text* MakeOutlinedText(GameObject* parent, std::string name, const Box& box, std::string text,
                       float fontSize, Color color = theme::kPaper,
                       TextAnchor alignment = TextAnchor::kMiddleCenter, float outline = 0.8f);
// A rounded, coloured button with a centred label (and an optional icon on its left).
Button* MakeButton(GameObject* parent, std::string name, const Box& box, std::string label,
                   Color color, float fontSize = 48, std::string icon = {});
// A big game tile: a white badge with the icon in the tile's colour, a bold title ("Label") and a
// smaller caption ("Caption") under it, over a darker drop shadow drawn just below the tile
// (a sibling named after the tile plus "Shadow", so it never catches a pointer). `card` stacks
// badge, title and caption vertically; otherwise they sit in a row.
Button* MakeTile(GameObject* parent, std::string name, const Box& box, std::string title,
                 std::string caption, Color color, std::string icon, bool card);
// An on-screen stick for `player`: a round base catching the pointer and a knob that follows it.
Joystick* MakeJoystick(GameObject* parent, std::string name, const Box& box, int player,
                       Color color);
// Darker (amount > 0) or lighter (amount < 0) by a fraction, alpha kept.
Color Shade(Color color, float amount);
// A modal layer over everything built before it: a full-screen shade that catches every pointer
// (`layer`, what to show and hide) with a rounded card on top (returned). The layer is a
// ModalPanel: give it the close button that Escape should press.
struct Modal {
  GameObject* layer;
  GameObject* card;
  ModalPanel* panel;  // on `layer`
};
Modal MakeModal(GameObject* parent, std::string name, Vec2 cardSize, Color shade, Color card);
// The object named "Main Camera", tagged "MainCamera", with a camera.
GameObject* MakeMainCamera(Color background);

}  // namespace sg::ui
