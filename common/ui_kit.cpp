#include "common/ui_kit.h"

#include "common/theme.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"

namespace sg::ui {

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

Button* MakeButton(GameObject* parent, std::string name, const Box& box, std::string label,
                   Color color, float fontSize, std::string icon) {
  Image* bg = MakeImage(parent, std::move(name), box, color, Sprite::Rounded(0.25f));
  GameObject* go = &bg->gameObject();
  auto* button = go->AddComponent<Button>();
  const float iconSize = box.size.y * 0.6f;
  const bool hasIcon = !icon.empty();
  if (hasIcon) {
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

GameObject* MakeMainCamera(Color background) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<Camera>();
  camera->backgroundColor = background;
  camera->orthographic = true;
  return go;
}

}  // namespace sg::ui
