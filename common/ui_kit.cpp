/*
 * Builds interface objects in code, from small pieces up: MakeRect creates and places an object,
 * MakeImage and MakeText put a graphic on it, and the buttons, tiles, joysticks and modals combine
 * those. Inner parts are mostly sized as fractions of the box passed in, so a widget keeps its
 * proportions at other sizes. Creation order matters, since later siblings are drawn over earlier
 * ones. Decorative images turn raycastTarget off to leave the pointer to the widget behind them.
 */
#include "common/ui_kit.h"

#include "common/theme.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"
#include "platform/ui/modal_panel.h"

namespace sg::ui {

namespace {

// Keeps a drop shadow the size of what casts it, so pulses and press feedback shrink both.
class ShadowOf : public Component {
 public:
  Ref<GameObject> caster;
  // Runs late in the frame to pick up scale changes made during it. With no caster the shadow
  // keeps its last scale.
  void LateUpdate() override {
    if (GameObject* c = caster.get())
      transform().SetLocalScale(c->transform().localScale());
  }
};

}  // namespace

GameObject* MakeCanvas(std::string name, Vec2 referenceResolution, int sortingOrder) {
  GameObject* go = GameObject::Create(std::move(name));
  go->SetLayer(5);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->referenceResolution = referenceResolution;
  canvas->sortingOrder = sortingOrder;
  go->AddComponent<RectTransform>()->Stretch();
  return go;
}

GameObject* MakeRect(GameObject* parent, std::string name, const Box& box) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->SetLayer(5);
  auto* rt = go->AddComponent<RectTransform>();
  if (box.stretch) {
    // Here `size` holds insets, and anchor, position and pivot are ignored: Box::Fill(20) leaves
    // 20 units free on each side.
    rt->Stretch({box.size.x, box.size.y}, {box.size.x, box.size.y});
  } else {
    rt->Place(box.anchor, box.position, box.size);
    rt->pivot = box.pivot;
  }
  return go;
}

Image* MakeImage(GameObject* parent, std::string name, const Box& box, Color color, Sprite sprite) {
  auto* image = MakeRect(parent, std::move(name), box)->AddComponent<Image>();
  image->color = color;
  image->sprite = std::move(sprite);
  return image;
}

Text* MakeText(GameObject* parent, std::string name, const Box& box, std::string text,
               float fontSize, Color color, TextAnchor alignment) {
  auto* label = MakeRect(parent, std::move(name), box)->AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  return label;
}

Text* MakeOutlinedText(GameObject* parent, std::string name, const Box& box, std::string text,
                       float fontSize, Color color, TextAnchor alignment, float outline) {
  Text* label = MakeText(parent, std::move(name), box, std::move(text), fontSize, color, alignment);
  label->outlineColor = theme::kInk.WithAlpha(outline);
  return label;
}

// Needs a placed box, not a stretched one, because the icon and label are laid out from its height
// and a stretched box holds an inset there.
Button* MakeButton(GameObject* parent, std::string name, const Box& box, std::string label,
                   Color color, float fontSize, std::string icon) {
  Image* bg = MakeImage(parent, std::move(name), box, color, Sprite::Rounded(0.25f));
  GameObject* go = &bg->gameObject();
  auto* button = go->AddComponent<Button>();
  const float iconSize = box.size.y * 0.6f;
  // Noted before the string is moved into the sprite, since the label's layout asks again
  // afterwards.
  const bool hasIcon = !icon.empty();
  if (hasIcon) {
    // On a button 100 high the icon is 60 wide and centred 50 from the left edge, so it spans 20
    // to 80. The label's area then starts at 90.
    Image* pic =
        MakeImage(go, "Icon", Box::At({0, 0.5f}, {box.size.y * 0.5f, 0}, {iconSize, iconSize}),
                  theme::kPaper, Sprite::Icon(std::move(icon)));
    pic->raycastTarget = false;
  }
  Text* text = MakeText(go, "Label", Box::Fill(), std::move(label), fontSize, theme::kPaper);
  if (hasIcon) {
    text->gameObject().GetComponent<RectTransform>()->Stretch({box.size.y * 0.9f, 0}, {0, 0});
  }
  text->bold = true;
  return button;
}

Color Shade(Color c, float amount) {
  if (amount >= 0)
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
  const float t = -amount;
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Button* MakeTile(GameObject* parent, std::string name, const Box& box, std::string title,
                 std::string caption, Color color, std::string icon, bool card) {
  Box shadowBox = box;
  shadowBox.position.y -= 14;
  // Made before the tile so that it is drawn beneath it. `name` is copied here because the tile
  // still needs it.
  Image* shadow =
      MakeImage(parent, name + "Shadow", shadowBox, Shade(color, 0.3f), Sprite::Rounded(0.25f));
  shadow->raycastTarget = false;
  Image* bg = MakeImage(parent, name, box, color, Sprite::Rounded(0.25f));
  GameObject* go = &bg->gameObject();
  // As a sibling, the shadow does not inherit the tile's scale and has to copy it.
  shadow->gameObject().AddComponent<ShadowOf>()->caster = go;
  auto* button = go->AddComponent<Button>();
  const float h = box.size.y;
  const float badge = card ? h * 0.5f : h * 0.7f;
  // A card 400 high gets a 200-wide badge spanning 24 to 224 below its top; a row 200 high gets a
  // 140-wide one spanning 40 to 180 from its left edge.
  const Box badgeBox = card ? Box::At({0.5f, 1}, {0, -h * 0.31f}, {badge, badge})
                            : Box::At({0, 0.5f}, {h * 0.55f, 0}, {badge, badge});
  Image* circle = MakeImage(go, "Badge", badgeBox, theme::kPaper, Sprite::Circle());
  circle->raycastTarget = false;
  Box iconBox = badgeBox;
  // At 0.62 of the diameter the square's diagonal is about 0.88 of it, so even the icon's corners
  // stay inside the circle.
  iconBox.size = iconBox.size * 0.62f;
  MakeImage(go, "Icon", iconBox, Shade(color, 0.1f), Sprite::Icon(std::move(icon)))->raycastTarget =
      false;

  // Light tiles (yellow) take dark writing; every other tile white.
  const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  // kGold comes to about 0.78 and takes ink; kAccent, at about 0.645, just stays with white. A
  // small change to the threshold or to that orange would flip it.
  const Color ink = luminance > 0.65f ? theme::kInk : theme::kPaper;
  const float titleSize = card ? h * 0.17f : h * 0.33f;
  const float captionSize = titleSize * 0.7f;
  Text* label = nullptr;
  Text* small = nullptr;
  if (card) {
    label = MakeText(go, "Label", Box::At({0.5f, 0}, {0, h * 0.3f}, {box.size.x - 30, h * 0.22f}),
                     std::move(title), titleSize, ink);
    small =
        MakeText(go, "Caption", Box::At({0.5f, 0}, {0, h * 0.12f}, {box.size.x - 30, h * 0.16f}),
                 std::move(caption), captionSize, ink);
  } else {
    const float left = h * 1.05f;
    // Leaves 0.8 of the height for the arrow on the right. A 600 by 200 tile has text from 210 to
    // 440 and the arrow from 468. The tile must be wider than 1.85 times its height, or no width
    // is left for the text.
    const float width = box.size.x - left - h * 0.8f;
    label =
        MakeText(go, "Label", Box::At({0, 0.5f}, {left + width / 2, h * 0.14f}, {width, h * 0.42f}),
                 std::move(title), titleSize, ink, TextAnchor::kMiddleLeft);
    small = MakeText(go, "Caption",
                     Box::At({0, 0.5f}, {left + width / 2, -h * 0.22f}, {width, h * 0.3f}),
                     std::move(caption), captionSize, ink, TextAnchor::kMiddleLeft);
    MakeImage(go, "Go", Box::At({1, 0.5f}, {-h * 0.5f, 0}, {h * 0.32f, h * 0.32f}),
              ink.WithAlpha(0.75f), Sprite::Icon("play"))
        ->raycastTarget = false;
  }
  label->bold = true;
  small->color = ink.WithAlpha(0.9f);
  return button;
}

Joystick* MakeJoystick(GameObject* parent, std::string name, const Box& box, int player,
                       Color color) {
  Image* base = MakeImage(parent, std::move(name), box, color.WithAlpha(0.35f), Sprite::Circle());
  base->outlineColor = color;
  base->outlineWidth = box.size.x * 0.03f;
  auto* stick = base->gameObject().AddComponent<Joystick>();
  stick->player = player;
  Image* knob = MakeImage(&base->gameObject(), "Knob", Box::Centre({}, box.size * 0.42f), color,
                          Sprite::Circle());
  // Lets a press that lands on the knob reach the base, which carries the Joystick.
  knob->raycastTarget = false;
  knob->outlineColor = theme::kPaper;
  knob->outlineWidth = box.size.x * 0.025f;
  stick->knob = &knob->gameObject();
  return stick;
}

Modal MakeModal(GameObject* parent, std::string name, Vec2 cardSize, Color shade, Color card) {
  Image* layer = MakeImage(parent, std::move(name), Box::Fill(), shade, Sprite::Rect());
  auto* panel = layer->gameObject().AddComponent<ModalPanel>();
  Image* front = MakeImage(&layer->gameObject(), "Card", Box::Centre({0, 0}, cardSize), card,
                           Sprite::Rounded(0.08f));
  // Filled in by position: layer, then card. Both are GameObject pointers, so swapping them would
  // still compile.
  return {&layer->gameObject(), &front->gameObject(), panel};
}

GameObject* MakeMainCamera(Color background) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  // Set back along z to keep flat content near z = 0 in view. With an orthographic camera this
  // distance does not affect how large things look.
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<Camera>();
  camera->backgroundColor = background;
  camera->orthographic = true;
  return go;
}

}  // namespace sg::ui
