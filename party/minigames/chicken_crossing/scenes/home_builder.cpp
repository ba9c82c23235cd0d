/*
 * Builds one pen as a tagged trigger area with a tinted floor and a fence drawn round it. The
 * fence pieces are children placed relative to the pen's centre, and the sign of the centre's y
 * decides which side gets the opening, so one routine serves the homes at the top and the bottom
 * of the street.
 */
#include "party/minigames/chicken_crossing/scenes/home_builder.h"

#include "party/framework/party_slots.h"
#include "party/minigames/chicken_crossing/chikken_tags.h"
#include "party/minigames/chicken_crossing/scenes/street_sprites.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"

namespace sg::street_scene {

namespace {
constexpr float kFenceWidth = 0.12f;
constexpr float kGap = 1.1f;  // the opening towards the road
}  // namespace

GameObject* BuildHome(GameObject* parent, const std::string& name, int slot, Vec2 centre, Vec2 size,
                      Color floor) {
  GameObject* home = GameObject::Create(name, parent);
  home->SetTag(chikken_tags::kFinish);
  // A world position, so the parent's own place does not shift the pen.
  home->transform().SetPosition({centre, 0});
  auto* trigger = home->AddComponent<BoxCollider2D>();
  trigger->SetSize(size);
  // As a trigger it reports walkers and chickens without blocking them, and it covers the full
  // floor, not just the opening.
  trigger->SetIsTrigger(true);

  const Color colour = PartySlots::Colour(slot);
  AddScaledSprite(home, "Floor", {0, 0}, 0, size, floor, Sprite::Rounded(0.1f), order::kHome);
  AddScaledSprite(home, "Tint", {0, 0}, 0, size, colour.WithAlpha(0.3f), Sprite::Rounded(0.1f),
                  order::kHome + 1);
  // Fence on three sides and both ends of the fourth, open towards the middle of the street.
  const float inward = centre.y > 0 ? -1.0f : 1.0f;
  // Half the size, so the edges lie at plus and minus h. With a centre at y = 3, inward is -1: the
  // back fence goes to +h.y and the open front to -h.y. A centre at exactly y = 0 counts as a
  // bottom home.
  const Vec2 h = size * 0.5f;
  AddScaledSprite(home, "FenceBack", {0, -inward * h.y}, 0, {size.x, kFenceWidth}, colour,
                  Sprite::Rect(), order::kHome + 2);
  AddScaledSprite(home, "FenceLeft", {-h.x, 0}, 0, {kFenceWidth, size.y}, colour, Sprite::Rect(),
                  order::kHome + 2);
  AddScaledSprite(home, "FenceRight", {h.x, 0}, 0, {kFenceWidth, size.y}, colour, Sprite::Rect(),
                  order::kHome + 2);
  // Splits what the gap leaves between two equal pieces. For a width of 2.1 each is 0.5 long and
  // centred 0.8 from the middle, running from 0.55 to 1.05, the pen's corner. The width must
  // exceed the gap, or the pieces shrink to nothing or turn negative.
  const float side = (size.x - kGap) / 2;
  AddScaledSprite(home, "FenceFront", {-(kGap + side) / 2, inward * h.y}, 0, {side, kFenceWidth},
                  colour, Sprite::Rect(), order::kHome + 2);
  AddScaledSprite(home, "FenceFront", {(kGap + side) / 2, inward * h.y}, 0, {side, kFenceWidth},
                  colour, Sprite::Rect(), order::kHome + 2);
  return home;
}

}  // namespace sg::street_scene
