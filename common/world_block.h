#pragma once

#include <string>

#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;

// One piece of a 3D scene's scenery: a primitive placed at `at` (world) and scaled to `size`,
// drawn with `material`, and solid (a box collider of its size) when `solid` says so.
GameObject* AddWorldBlock(GameObject* parent, std::string name, Vec3 at, Vec3 size,
                          const MaterialPtr& material, bool solid,
                          PrimitiveMesh mesh = PrimitiveMesh::kBox);

}  // namespace sg
