/*
 * Puts a random decoration on a flight and keeps it in that flight's colour. SpawnPropOnStair
 * builds a holder with the look inside and hands both to a Prop, which then recolours the tinted
 * pieces in Update.
 */
#include "games/stairs_shooter/props_manager.h"

#include "games/stairs_shooter/stairs.h"
#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/random/random.h"

namespace sg::stairs {

Ref<PropsManager> PropsManager::instance;

const PropTemplate* PropsManager::randomProp() const {
  if (PropsList.empty())
    return nullptr;
  return &PropsList[size_t(Random::Range(0, int(PropsList.size())))];
}

void PropsManager::SpawnPropOnStair(Stairs& stair) {
  const PropTemplate* chosen = randomProp();
  if (chosen == nullptr)
    return;
  GameObject* holder = GameObject::Create("Prop");
  GameObject* look = chosen->look.Instantiate(holder);
  if (look == nullptr) {
    // Removes the holder, which would otherwise stay in the scene empty.
    Destroy(holder);
    return;
  }
  Vec3 at = stair.topPosition();
  at.y += chosen->size.y / 2;
  // The holder sits at the prop's centre, half a width outward: for a width of 0.4, x = 1 becomes
  // 1.2 and x = 0 becomes -0.2.
  at.x += (at.x > 0 ? 1.0f : -1.0f) * chosen->size.x / 2;
  holder->transform().SetPosition(at);
  look->transform().SetLocalPosition({0, -chosen->size.y / 2, 0});
  holder->AddComponent<Prop>()->Assign(stair, *look);
}

void Prop::Assign(Stairs& onStair, GameObject& look) {
  stair = &onStair;
  // Pieces not named "Tint" keep their own colours.
  for (MeshRenderer* piece : look.GetComponentsInChildren<MeshRenderer>()) {
    if (piece->gameObject().name() == "Tint")
      spriteRend.emplace_back(piece);
  }
}

void Prop::Update() {
  if (!stair)
    return;
  for (const Ref<MeshRenderer>& piece : spriteRend) {
    if (piece)
      piece->material().SetColor(stair->color());
  }
}

}  // namespace sg::stairs
