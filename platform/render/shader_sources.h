#pragma once

namespace sg::shaders {

// Lit and unlit instanced meshes.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, from the sun: the shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;

// Instanced quads whose shape is a signed-distance function: sprites, particles, UI, glyphs.
// The fragment source has no #version line: it is compiled after one that also defines
// SHAPES, once per program variant (QuadVariantFor).
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

// Camera-facing line strips built on the CPU.
extern const char* const kLineVertex;
extern const char* const kLineFragment;

}  // namespace sg::shaders
