/*
 * Turns a small table of looks into car templates. Each template holds a build function that tags
 * the root, adds body, collider and drive script, then stacks plain sprites into a picture. Sizes
 * and positions derive from the look's length and width, so one recipe fits every car. Length runs
 * along local y, with the front at positive y.
 */
#include "party/minigames/chicken_crossing/scenes/car_prefabs.h"

#include <string>

#include "party/minigames/chicken_crossing/chikken_tags.h"
#include "party/minigames/chicken_crossing/scenes/street_sprites.h"
#include "party/minigames/chicken_crossing/street_car_script.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg::street_scene {

namespace {

// One row of the table; `lorry` selects a cab and load in place of the roof and windows.
struct CarLook {
  const char* name;
  float length, width;
  Color paint;
  bool lorry;
};

// No player colour among them: a car is never mistaken for a walker.
const CarLook kCars[] = {
    {"Compact", 1.1f, 0.62f, Color::Rgb8(244, 244, 240), false},
    {"Saloon", 1.35f, 0.68f, kSaloon, false},
    {"Van", 1.6f, 0.72f, Color::Rgb8(176, 182, 194), false},
    {"Lorry", 2.2f, 0.76f, kLorry, true},
};

Prefab CarPrefab(const CarLook& look, float speed, float range) {
  // Everything is captured by value, because the function can run long after CarPrefab has
  // returned.
  return Prefab(look.name, [look, speed, range](GameObject& root) {
    root.SetTag(chikken_tags::kCar);
    auto* rb = root.AddComponent<Rigidbody2D>();
    // The body is kinematic, so walkers and gravity cannot push a car off its lane.
    rb->SetIsKinematic(true);
    rb->SetGravityScale(0);
    // Covers the painted body exactly; the slightly larger shadow takes no part in collisions.
    root.AddComponent<BoxCollider2D>()->SetSize({look.width, look.length});
    auto* drive = root.AddComponent<StreetCarScript>();
    drive->Speed = speed;
    drive->Range = range;

    const float l = look.length, w = look.width;
    // The shadow has the lowest order and details go up to kCar + 3, so a car takes up four
    // consecutive drawing orders.
    AddScaledSprite(&root, "Shadow", {0.06f, -0.08f}, 0, {w + 0.06f, l + 0.04f},
                    Color::Rgb8(0, 0, 0, 60), Sprite::Rounded(0.3f), order::kCar);
    AddScaledSprite(&root, "Body", {0, 0}, 0, {w, l}, look.paint, Sprite::Rounded(0.3f),
                    order::kCar + 1);
    const Color glass = Color::Rgb8(90, 150, 190);
    if (look.lorry) {
      // For the 2.2 long lorry the cab spans y 0.53 to 1.06 and the load -0.99 to 0.37; the gap
      // between them shows the body paint.
      AddScaledSprite(&root, "Cab", {0, l * 0.36f}, 0, {w * 0.92f, l * 0.24f},
                      Color::Rgb8(230, 230, 236), Sprite::Rounded(0.25f), order::kCar + 2);
      // Lies within the cab, so it needs an order above it; the other cars' windscreen sits
      // directly on the body.
      AddScaledSprite(&root, "Windscreen", {0, l * 0.44f}, 0, {w * 0.78f, l * 0.06f}, glass,
                      Sprite::Rounded(0.3f), order::kCar + 3);
      AddScaledSprite(&root, "Load", {0, -l * 0.14f}, 0, {w * 0.86f, l * 0.62f},
                      Color::Rgb8(92, 94, 108), Sprite::Rounded(0.1f), order::kCar + 2);
    } else {
      AddScaledSprite(&root, "Windscreen", {0, l * 0.18f}, 0, {w * 0.78f, l * 0.16f}, glass,
                      Sprite::Rounded(0.3f), order::kCar + 2);
      // The paint darkened to 85 percent, so the roof stands out from the body in any colour.
      AddScaledSprite(&root, "Roof", {0, -l * 0.06f}, 0, {w * 0.72f, l * 0.3f},
                      Color(look.paint.r * 0.85f, look.paint.g * 0.85f, look.paint.b * 0.85f, 1),
                      Sprite::Rounded(0.3f), order::kCar + 2);
      AddScaledSprite(&root, "RearWindow", {0, -l * 0.3f}, 0, {w * 0.7f, l * 0.1f}, glass,
                      Sprite::Rounded(0.3f), order::kCar + 2);
    }
    const Color lamp = Color::Rgb8(255, 250, 210);
    // The lamps sit near the front edge, at 0.48 of the length from the centre, and show which way
    // the car drives.
    AddScaledSprite(&root, "LampLeft", {-w * 0.32f, l * 0.48f}, 0, {0.14f, 0.07f}, lamp,
                    Sprite::Circle(), order::kCar + 3);
    AddScaledSprite(&root, "LampRight", {w * 0.32f, l * 0.48f}, 0, {0.14f, 0.07f}, lamp,
                    Sprite::Circle(), order::kCar + 3);
  });
}

}  // namespace

// Returns one template per table row, in table order, all with the same speed and range.
std::vector<Prefab> CarPrefabs(float speed, float range) {
  std::vector<Prefab> cars;
  for (const CarLook& look : kCars)
    cars.push_back(CarPrefab(look, speed, range));
  return cars;
}

}  // namespace sg::street_scene
