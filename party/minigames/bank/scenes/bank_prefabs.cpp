/*
 * Builds the two forms of a money bag, one lying in the street and one in a walker's hands. Both
 * share DrawBag and are triggers, so they report touches without pushing anything; tag, layer and
 * script set their roles apart.
 */
#include "party/minigames/bank/scenes/bank_prefabs.h"

#include "party/minigames/bank/my_money_script.h"
#include "party/minigames/chicken_crossing/chikken_tags.h"
#include "party/minigames/chicken_crossing/scenes/street_sprites.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/circle_collider2d.h"

namespace sg::bank_scene {

namespace {

namespace order = street_scene::order;

constexpr Color kKnot = Color::Rgb8(140, 100, 56);
constexpr Color kCoin = Color::Rgb8(250, 200, 60);

// All offsets and sizes grow with s: at 0.8 the bag is 0.352 wide instead of 0.44. It takes three
// sorting orders from the given one; knot and coin can share the top one because they do not
// overlap.
void DrawBag(GameObject& root, float s, int sortingOrder) {
  AddScaledSprite(&root, "Shadow", {0.03f * s, -0.04f * s}, 0, {0.46f * s, 0.42f * s},
                  Color::Rgb8(0, 0, 0, 50), Sprite::Circle(), sortingOrder);
  AddScaledSprite(&root, "Bag", {0, -0.02f * s}, 0, {0.44f * s, 0.4f * s}, street_scene::kBag,
                  Sprite::Circle(), sortingOrder + 1);
  AddScaledSprite(&root, "Knot", {0, 0.2f * s}, 0, {0.2f * s, 0.1f * s}, kKnot,
                  Sprite::Rounded(0.5f), sortingOrder + 2);
  AddScaledSprite(&root, "Coin", {0, -0.03f * s}, 0, {0.2f * s, 0.2f * s}, kCoin, Sprite::Star(),
                  sortingOrder + 2);
}

}  // namespace

Prefab MoneyBoxPrefab() {
  return Prefab("MoneyBox", [](GameObject& root) {
    root.SetTag(chikken_tags::kChikken);
    root.SetLayer(chikken_tags::PickUpLayer());
    auto* trigger = root.AddComponent<CircleCollider2D>();
    // Half the drawn bag's width of 0.44, so the trigger matches the picture.
    trigger->SetRadius(0.22f);
    trigger->SetIsTrigger(true);
    DrawBag(root, 1, order::kPickUp);
  });
}

Prefab CarriedBagPrefab() {
  return Prefab("CarriedBag", [](GameObject& root) {
    root.SetLayer(chikken_tags::kIgnoreRaycastLayer);
    auto* trigger = root.AddComponent<CircleCollider2D>();
    // Slightly inside the drawn half-width of 0.176, so a touch needs real overlap.
    trigger->SetRadius(0.16f);
    trigger->SetIsTrigger(true);
    root.AddComponent<MyMoneyScript>();
    DrawBag(root, 0.8f, order::kCarried);
  });
}

}  // namespace sg::bank_scene
