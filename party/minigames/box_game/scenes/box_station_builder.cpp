#include "party/minigames/box_game/scenes/box_station_builder.h"

#include <string>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/minigames/box_game/box_stage.h"
#include "party/minigames/box_game/box_tags.h"
#include "party/minigames/box_game/boxplayer.h"
#include "party/minigames/box_game/scenes/box_sprites.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/box_collider2d.h"

namespace sg::box_scene {

namespace {

constexpr Color kFloor = Color::Rgb8(120, 86, 64);
constexpr Color kFloorTop = Color::Rgb8(164, 122, 88);
constexpr Color kPost = Color::Rgb8(88, 92, 110);
constexpr Color kHousing = Color::Rgb8(52, 56, 72);
constexpr float kCapTravel = 0.16f;
constexpr Vec2 kCapSize{0.34f, 0.78f};
// From the cap's face to the middle of the housing behind it.
constexpr float kHousingFromFace = 0.53f;

void BuildFloor(GameObject* root, const BoxStation& station, float centreX) {
  const Vec2 at{centreX, station.feet.y - 0.22f};
  AddSprite(root, "Floor", at, 0, {station.floorWidth, 0.44f}, kFloor, Sprite::Rounded(0.3f),
            order::kFloor, 0.5f);
  AddSprite(root, "FloorTop", {at.x, station.feet.y - 0.06f}, 0, {station.floorWidth, 0.12f},
            kFloorTop, Sprite::Rounded(0.5f), order::kFloor + 1, 0.5f);
}

}  // namespace

BuiltStation BuildStation(int slot, const BoxStage& stage, Boxplayer& character, Vec3 fistReach) {
  const BoxStation& station = stage.stations[size_t(slot)];
  const Color colour = PartySlots::Colour(slot);
  const float f = station.facing;
  BuiltStation built;
  built.root = GameObject::Create("Station" + std::string(PartySlots::ColourName(slot)));
  // The fist touches the cap's face this far short of its furthest reach, so every punch lands.
  const float face = fistReach.x - f * (stage.buttonDepth - stage.fistRadius);
  const float buttonY = fistReach.y;
  const float postX = face + f * kHousingFromFace;
  BuildFloor(built.root, station, (station.feet.x + postX) / 2);

  // The post from the floor up to the button, and the housing the cap sits in.
  const float postHeight = buttonY - station.feet.y;
  AddSprite(built.root, "Post", {postX, station.feet.y + postHeight / 2}, 0, {0.3f, postHeight},
            kPost, Sprite::Rounded(0.4f), order::kPost, 0.3f);
  GameObject* button = &AddSprite(built.root, "Button", {postX, buttonY}, 0, {0.5f, 1.0f}, kHousing,
                                  Sprite::Rounded(0.3f), order::kPost + 1, 0.3f)
                            ->gameObject();
  button->SetTag(std::string(box_tags::kButton));
  auto* area = button->AddComponent<BoxCollider2D>();
  // Only as tall as the cap's middle, so the hands swinging at rest stay clear of it.
  area->SetSize({0.6f, 0.6f});
  area->SetOffset({f * (0.3f - kHousingFromFace), 0});
  area->SetIsTrigger(true);

  // The cap faces the character; a press pushes it into the housing.
  const Vec3 rest{f * (kCapSize.x / 2 - kHousingFromFace), 0, -0.05f};
  GameObject* cap = &AddSprite(button, "Cap", rest.xy(), 0, kCapSize, colour, Sprite::Rounded(0.5f),
                               order::kButton, rest.z)
                         ->gameObject();
  AddSprite(cap, "Shine", {-f * 0.05f, 0.18f}, 0, {0.1f, 0.26f}, Color::White().WithAlpha(0.6f),
            Sprite::Rounded(0.5f), order::kButton + 1, -0.01f);
  character.ButtonObject = cap;
  character.Transform1 = rest;
  character.Transform2 = rest + Vec3{f * kCapTravel, 0, 0};

  // The lamp over the button: dark glass, and the glow in the colour when this colour scored.
  const Vec2 lampAt{postX, buttonY + 1.05f};
  AddSprite(built.root, "LampArm", {postX, buttonY + 0.72f}, 0, {0.1f, 0.5f}, kPost,
            Sprite::Rounded(0.5f), order::kPost, 0.3f);
  AddSprite(built.root, "Lamp", lampAt, 0, {0.5f, 0.5f}, ui::Shade(colour, 0.55f), Sprite::Circle(),
            order::kLamp, 0.3f);
  built.lamp = GameObject::Create("BoxLight", built.root);
  built.lamp->transform().SetLocalPosition({lampAt, 0.2f});
  AddSprite(built.lamp, "Halo", {0, 0}, 0, {1.3f, 1.3f}, colour.WithAlpha(0.45f), Sprite::Circle(),
            order::kLamp + 1);
  AddSprite(built.lamp, "Bulb", {0, 0}, 0, {0.5f, 0.5f}, Color::Lerp(colour, Color::White(), 0.55f),
            Sprite::Circle(), order::kLamp + 2, -0.01f);
  return built;
}

}  // namespace sg::box_scene
