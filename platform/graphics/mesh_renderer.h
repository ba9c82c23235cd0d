#pragma once

#include "platform/core/component.h"
#include "platform/graphics/material.h"
#include "platform/math/vec.h"
#include "platform/render/primitive_mesh.h"

namespace sg {

// Meshes are the renderer's built-in primitives (see platform/render/primitive_mesh.h for their
// sizes: box 1x1x1, sphere diameter 1, capsule and cylinder 1 wide and 2 tall, plane 10x10).

// Draws a primitive mesh with a material. `sharedMaterial` may be shared by many renderers (the
// games compare and swap those); `material()` gives this renderer its own instance on first use.
// Skinned figures are built from several renderers on child objects.
class MeshRenderer : public Component {
 public:
  PrimitiveMesh mesh = PrimitiveMesh::kBox;
  MaterialPtr sharedMaterial = std::make_shared<Material>();
  bool castShadows = true;
  float opacity = 1;  // multiplies the material's alpha (animated fades), per renderer

  Material& material() {
    if (!ownsInstance_) {
      sharedMaterial = sharedMaterial ? sharedMaterial->Instance() : std::make_shared<Material>();
      ownsInstance_ = true;
    }
    return *sharedMaterial;
  }
  void SetSharedMaterial(MaterialPtr m) {
    sharedMaterial = std::move(m);
    ownsInstance_ = false;
  }

 private:
  bool ownsInstance_ = false;
};

}  // namespace sg
