#include "games/fans/scenes/fan_builder.h"

#include <string_view>

#include "common/figure/figure_builder.h"
#include "games/fans/fans_keys.h"
#include "games/fans/follow_the_collided_player.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics3d/box_collider.h"
#include "platform/tween/tween.h"

namespace sg::fans_scene {

namespace {
constexpr float kFanHeight = 0.8f;
constexpr Color kFreeBody = Color::Rgb8(205, 208, 214);
constexpr Color kFreeClothing = Color::Rgb8(150, 155, 165);
}  // namespace

Prefab FanPrefab() {
  return Prefab("Fan", [](GameObject& root) {
    root.SetTag(fans_keys::kFanTag);
    auto* box = root.AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({0.6f, kFanHeight, 0.6f});
    box->SetCenter({0, kFanHeight / 2, 0});

    GameObject* hopper = GameObject::Create("Hop", &root);
    // Its tweener from the start: adding one at the first hop would reorder the scene's
    // component lists, for every fan in turn.
    hopper->AddComponent<Tweener>();
    // Fans face the camera, each turned a little its own way.
    hopper->transform().SetLocalEulerAngles({0, 180, 0});
    figure::FigureLook look;
    look.body = kFreeBody;
    look.clothing = kFreeClothing;
    look.height = kFanHeight;
    const figure::FigureParts parts = figure::BuildFigure(*hopper, look, "Idle");
    // The hop is the fan's whole motion: the pose stays as built, and hundreds of fans cost no
    // animation.
    Destroy(parts.animator);

    auto* fan = root.AddComponent<FollowTheCollidedPlayer>();
    fan->hopper = hopper;
    fan->box = box;
    for (GameObject* part : {parts.body, parts.clothing}) {
      for (MeshRenderer* renderer : part->GetComponentsInChildren<MeshRenderer>()) {
        const std::string_view material = renderer->sharedMaterial->name();
        if (material != "FigureBody" && material != "FigureClothing")
          continue;
        if (!fan->Myrend)
          fan->Myrend = renderer;
        else
          fan->dyed.emplace_back(renderer);
      }
    }
  });
}

}  // namespace sg::fans_scene
