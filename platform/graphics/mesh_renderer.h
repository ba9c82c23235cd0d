#pragma once

#include "platform/core/component.h"
#include "platform/graphics/material.h"
#include "platform/math/vec.h"

namespace sg {

// The meshes the renderer makes in code. Each fits a unit box around the object's origin
// (the capsule is 1 wide and 2 tall, like the engine's capsule collider), scaled by the transform.
enum class PrimitiveMesh { kBox, kSphere, kCapsule, kCylinder, kPlane, kQuad };

// Draws a primitive mesh with a material. `sharedMaterial` may be shared by many renderers (the
// games compare and swap those); `material()` gives this renderer its own instance on first use.
// Skinned figures are built from several renderers on child objects.
class MeshRenderer : public Component {
 public:
  PrimitiveMesh mesh = PrimitiveMesh::kBox;
  MaterialPtr sharedMaterial = std::make_shared<Material>();
  bool castShadows = true;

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
