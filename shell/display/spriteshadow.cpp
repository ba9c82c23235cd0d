/*
 * Builds the shadow object once at start from the caster's sprite, sorting and flips, then a
 * routine updates its position alone. Later changes to the caster's sprite, flips or sorting are
 * not copied.
 */
#include "shell/display/spriteshadow.h"

#include "platform/graphics/sprite_renderer.h"

namespace sg {

void Spriteshadow::Start() {
  const SpriteRenderer* caster = gameObject().GetComponent<SpriteRenderer>();
  if (caster == nullptr)
    return;
  GameObject* go = GameObject::Create("shadow", &gameObject());
  go->SetLayer(gameObject().layer());
  // No rotation or scale of its own, so the shadow inherits the caster's turn and size as its
  // child.
  go->transform().SetLocalRotation(Quat{});
  go->transform().SetLocalScale({1, 1, 1});
  auto* renderer = go->AddComponent<SpriteRenderer>();
  renderer->sprite = caster->sprite;
  renderer->sortingLayer = caster->sortingLayer;
  // Same layer, one order lower, so the caster draws over its shadow.
  renderer->sortingOrder = caster->sortingOrder - 1;
  renderer->color = Color::Rgb8(0, 0, 0, kShadowAlpha);
  renderer->flipX = caster->flipX;
  renderer->flipY = caster->flipY;
  renderer->material = Mat;
  shadow_ = go;
  StartCoroutine(Follow());
}

Routine Spriteshadow::Follow() {
  for (;;) {
    if (GameObject* go = shadow_.get())
      go->transform().SetPosition(transform().position() + Vec3{offset.x, offset.y, 0});
    co_await WaitForEndOfFrame{};
  }
}

}  // namespace sg
