#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/render/draw_list.h"
#include "platform/render/polyline_mesh.h"

namespace sg {

// Per-instance data exactly as the shaders read it.
struct MeshInstanceData {
  float model[16];
  Color color;
  float unlit;
};

struct QuadInstanceData {
  Vec3 center;
  Vec3 axisX;  // half extents, possibly negative (flips)
  Vec3 axisY;
  Color color;
  Color outlineColor;
  float params[4];  // shape, corner radius, outline width, ring thickness
  float fill[4];    // method, amount, origin, clockwise
  float uv[4];
  float clip[4];
};

enum class BatchKind : uint8_t { kOpaqueMesh, kTransparentMesh, kQuads, kLines };

// One draw call: `count` instances (meshes, quads) or vertices (lines) from `first`.
struct BatchCommand {
  BatchKind kind = BatchKind::kQuads;
  PrimitiveMesh mesh = PrimitiveMesh::kBox;
  uint8_t lod = 0;
  uint8_t variant = 0;    // quads: the program variant (QuadVariantFor)
  bool mirrored = false;  // the model flips handedness, so the triangle winding is reversed
  int first = 0;
  int count = 0;
};

// A camera pass or the UI turned into instance arrays and draw calls in drawing order.
struct RenderBatches {
  std::vector<MeshInstanceData> meshes;
  std::vector<QuadInstanceData> quads;
  std::vector<LineVertex> lines;
  std::vector<BatchCommand> commands;

  void Clear() {
    meshes.clear();
    quads.clear();
    lines.clear();
    commands.clear();
  }
};

// Quads are drawn by one of several programs, each holding only the shapes it can draw, because
// software rasterizers pay for every shape a program contains: plain rectangles, rounded
// rectangles and circles (no outline, no fill), glyphs, the other shapes, icons.
inline constexpr int kQuadVariantCount = 4;
int QuadVariantFor(const QuadStyle& style);

// Whether a model matrix flips handedness (a mirroring scale), reversing triangle winding.
bool IsMirrored(const Mat4& model);

// Where a view matrix puts the camera, and which way it looks, in world space.
struct CameraFrame {
  Vec3 position;
  Vec3 right, up, forward;
  bool orthographic = false;
};
CameraFrame CameraFrameOf(const CameraPass& pass);

// The six planes bounding what a view-projection shows, for culling whole meshes.
struct ViewVolume {
  Vec4 planes[6];  // inside where dot(xyz, p) + w >= 0, xyz of unit length
  explicit ViewVolume(const Mat4& viewProjection);
  // Whether a sphere lies wholly outside.
  bool Excludes(Vec3 center, float radius) const;
};
// The radius (world units) of a sphere round the mesh's centre that holds all it draws.
float MeshBoundingRadius(const MeshInstance& mesh);

// Collects the items the pass's culling mask lets through, in the order the DrawList header
// describes, leaving out meshes wholly outside its view. Neighbouring items that share a
// pipeline and mesh become one draw call. viewportHeight (pixels) picks the meshes' levels of
// detail from their size on screen.
void BuildCameraBatches(const DrawList& list, const CameraPass& pass, float viewportHeight,
                        RenderBatches& out);

// The level of detail for an object whose bounding radius covers `radiusPixels` on screen.
int MeshLodForRadius(float radiusPixels);

// Where a UI quad can draw, in framebuffer pixels: its rectangle (turned, when rotated, to the
// upright box around it), cut by its clip rectangle.
struct UiBounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Contains(const UiBounds& o) const {
    return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1;
  }
};
UiBounds UiQuadBounds(const UiQuad& quad);

// The last UI quad that paints every pixel of a framebuffer of this size with an opaque colour
// (a full-screen background), or -1. Nothing drawn before it can show, so the renderer clears
// to its colour instead of drawing it and what it hides.
int LastOpaqueScreenCover(const std::vector<UiQuad>& ui, float width, float height);

// The UI quads `first` to `last` - 1 (`last` < 0: to the end), in list order, as quads;
// neighbours drawn by the same program share a draw call. A quad that a later opaque rectangle
// (up to the end of the list) hides completely is left out.
void BuildUiBatches(const std::vector<UiQuad>& ui, RenderBatches& out, int first = 0,
                    int last = -1);

}  // namespace sg
