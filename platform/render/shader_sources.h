#pragma once

namespace sg::shaders {

// Lit and unlit instanced meshes.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, from the sun: the shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;

// The sky behind a perspective pass: a gradient from the horizon up.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

// The post pass that smooths the 3D passes' edges (contrast-guided blending along edges).
extern const char* const kEdgeSmoothingVertex;
extern const char* const kEdgeSmoothingFragment;

// Instanced quads whose shape is a signed-distance function: sprites, particles, UI, glyphs.
// The fragment source has no #version line: it is compiled after one that also defines
// SHAPES, once per program variant (QuadVariantFor).
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

// Camera-facing line strips built on the CPU.
extern const char* const kLineVertex;
extern const char* const kLineFragment;

}  // namespace sg::shaders
