/*
 * Builds each landing prop from coloured primitives and pairs its prefab with two numbers that
 * follow the built shape's width and height. The builders place their pieces as if the prop stood
 * at the root with its foot at y = 0; the shared helper then moves each piece back along z.
 */
#include "games/stairs_shooter/scenes/prop_templates.h"

#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"

namespace sg::stairs_scene {

namespace {

// Props stand behind the figures, toward the back of the landing.
constexpr float kBack = 0.45f;

MeshRenderer* Part(GameObject& root, const char* name, PrimitiveMesh mesh, Vec3 at, Vec3 size,
                   Color color) {
  GameObject* go = GameObject::Create(name, &root);
  go->transform().SetLocalPosition(at + Vec3{0, 0, kBack});
  go->transform().SetLocalScale(size);
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetSharedMaterial(Material::Create(name, color));
  return renderer;
}

}  // namespace

std::vector<stairs::PropTemplate> PropTemplates() {
  const Prefab plant("Plant", [](GameObject& root) {
    Part(root, "Pot", PrimitiveMesh::kCylinder, {0, 0.1f, 0}, {0.22f, 0.1f, 0.22f},
         Color::Rgb8(190, 100, 60));
    Part(root, "Leaves", PrimitiveMesh::kSphere, {0, 0.32f, 0}, {0.3f, 0.3f, 0.3f},
         Color::Rgb8(70, 160, 80));
  });
  // The crate takes the colour of its flight ("Tint"), the bands stay dark.
  const Prefab crate("Crate", [](GameObject& root) {
    Part(root, "Tint", PrimitiveMesh::kBox, {0, 0.17f, 0}, {0.34f, 0.34f, 0.34f}, Color::White());
    // Slightly larger than the crate and moved forward by 0.005, so the band stands 0.01 proud at
    // the front and sides and isn't buried in the crate's faces.
    Part(root, "Band", PrimitiveMesh::kBox, {0, 0.17f, -0.005f}, {0.36f, 0.05f, 0.35f},
         Color::Rgb8(70, 50, 40));
  });
  const Prefab lamp("Lamp", [](GameObject& root) {
    Part(root, "Post", PrimitiveMesh::kCylinder, {0, 0.4f, 0}, {0.05f, 0.4f, 0.05f},
         Color::Rgb8(50, 50, 60));
    MeshRenderer* bulb = Part(root, "Bulb", PrimitiveMesh::kSphere, {0, 0.84f, 0},
                              {0.14f, 0.14f, 0.14f}, Color::Rgb8(255, 235, 160));
    bulb->sharedMaterial->emission = 0.8f;
  });
  // The pairs must be kept in step with the pieces: the plant's leaves are 0.3 wide and reach 0.32
  // + 0.15 = 0.47.
  return {{plant, {0.3f, 0.47f}}, {crate, {0.34f, 0.34f}}, {lamp, {0.14f, 0.9f}}};
}

}  // namespace sg::stairs_scene
