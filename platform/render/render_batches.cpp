/*
 * Turns a draw list, or a list of UI quads, into flat instance and vertex arrays plus an ordered
 * list of draw commands over ranges of them. Camera items are filtered, sorted, then written out
 * one by one; UI quads keep their list order and lose those that a later opaque box hides. Both
 * paths go through Emit, which folds a command into the previous one when it continues the same
 * draw, so a command must take its `first` from the array size before its data is appended. Both
 * builders append to `out` without clearing it.
 */
#include "platform/render/render_batches.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sg {

namespace {

// Shifting a 32-bit value by 32 or more is undefined, so the range test comes first; layers from
// 32 up are never drawn. Mask 5 (binary 101) lets layers 0 and 2 through.
bool OnLayer(uint32_t mask, uint8_t layer) {
  return layer < 32 && (mask >> layer) & 1u;
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

MeshInstanceData InstanceData(const MeshInstance& mesh) {
  MeshInstanceData d;
  std::memcpy(d.model, mesh.model.data(), sizeof d.model);
  d.color = mesh.color;
  d.unlit = mesh.unlit ? 1.0f : 0.0f;
  return d;
}

// The axes are half extents, so the corners lie at center plus or minus axisX plus or minus axisY.
// The colour is a separate argument because particles pass a tinted one; the outline colour is
// taken from the style untinted. Enums and the flag are stored as floats because they share float
// arrays with the lengths.
QuadInstanceData QuadData(Vec3 center, Vec3 axisX, Vec3 axisY, const QuadStyle& style,
                          Color color) {
  QuadInstanceData q;
  q.center = center;
  q.axisX = axisX;
  q.axisY = axisY;
  q.color = color;
  q.outlineColor = style.outlineColor;
  q.params[0] = static_cast<float>(style.shape);
  q.params[1] = style.cornerRadius;
  q.params[2] = style.outlineWidth;
  q.params[3] = style.thickness;
  q.fill[0] = static_cast<float>(style.fill);
  q.fill[1] = style.fillAmount;
  q.fill[2] = static_cast<float>(style.fillOrigin);
  q.fill[3] = style.fillClockwise ? 1.0f : 0.0f;
  q.uv[0] = style.u0;
  q.uv[1] = style.v0;
  q.uv[2] = style.u1;
  q.uv[3] = style.v1;
  // Zero width means unclipped, as in UiQuad; BuildUiBatches overwrites these four values for a
  // clipped quad.
  q.clip[0] = q.clip[1] = q.clip[2] = q.clip[3] = 0;
  return q;
}

QuadInstanceData SpriteData(const SpriteQuad& s) {
  // Columns 0 and 1 of the model hold rotation and scale together, so an x scale of 2 with size.x
  // 3 gives a half extent of 3. A negative size flips the axis.
  const Vec3 center = Column(s.model, 3);
  return QuadData(center, Column(s.model, 0) * (s.size.x * 0.5f),
                  Column(s.model, 1) * (s.size.y * 0.5f), s.style, s.style.color);
}

void AppendParticles(const ParticleBatch& batch, const CameraFrame& camera,
                     std::vector<QuadInstanceData>& out) {
  // Billboards span the camera's right and up axes and so face it; other particles lie in the
  // world's XY plane.
  const Vec3 right = batch.billboard ? camera.right : Vec3{1, 0, 0};
  const Vec3 up = batch.billboard ? camera.up : Vec3{0, 1, 0};
  for (const Particle& p : batch.particles) {
    const float half = p.size * 0.5f;
    const float c = std::cos(p.rotationDeg * kDeg2Rad), s = std::sin(p.rotationDeg * kDeg2Rad);
    // Turns both axes by the same angle within the right/up plane: at 90 degrees the x axis
    // becomes up and the y axis becomes minus right. The tint multiplies alpha too, so 0.5 in a
    // batch of 0.5 draws at 0.25.
    out.push_back(QuadData(p.position, (right * c + up * s) * half, (up * c - right * s) * half,
                           batch.style, Multiply(batch.style.color, p.color)));
  }
}

// Adds a command, or extends the previous one when it continues the same draw call.
void Emit(std::vector<BatchCommand>& commands, BatchCommand command) {
  // Only the last command is a candidate, since joining an earlier one would change the drawing
  // order. The ranges must also touch: after first 4, count 3, a matching command starting at 7
  // makes the count 4.
  if (!commands.empty()) {
    BatchCommand& last = commands.back();
    if (last.kind == command.kind && last.mesh == command.mesh && last.lod == command.lod &&
        last.variant == command.variant && last.mirrored == command.mirrored &&
        last.first + last.count == command.first) {
      last.count += command.count;
      return;
    }
  }
  // An empty range adds no command, as when a polyline yields no vertices.
  if (command.count > 0)
    commands.push_back(command);
}

BatchCommand MeshCommand(BatchKind kind, PrimitiveMesh mesh, int lod, bool mirrored, int first) {
  BatchCommand c;
  c.kind = kind;
  c.mesh = mesh;
  c.lod = static_cast<uint8_t>(lod);
  c.mirrored = mirrored;
  c.first = first;
  c.count = 1;
  return c;
}

// Mesh, lod and mirrored keep their defaults, so they compare equal in Emit and never split
// neighbouring quads.
BatchCommand QuadCommand(int variant, int first, int count) {
  BatchCommand c;
  c.kind = BatchKind::kQuads;
  c.variant = static_cast<uint8_t>(variant);
  c.first = first;
  c.count = count;
  return c;
}

enum class ItemKind : uint8_t { kMesh, kSprite, kParticles, kLine };

// A common entry for everything blended, so that one sort can interleave meshes, sprites, particle
// batches and lines. `index` refers to the DrawList array that `kind` selects.
struct SortItem {
  int16_t sortingLayer;
  int sortingOrder;
  float depth;
  ItemKind kind;
  uint32_t index;
};

}  // namespace

bool IsMirrored(const Mat4& m) {
  // This triple product is the determinant of the 3x3 part. A scale of (-1, 1, 1) makes it
  // negative, two negative axes cancel out, and a zero scale counts as not mirrored.
  return Vec3::Dot(Column(m, 0), Vec3::Cross(Column(m, 1), Column(m, 2))) < 0;
}

int QuadVariantFor(const QuadStyle& style) {
  // Relies on the icons being the last entries of QuadShape: a new shape that is no icon has to go
  // before kIconPlay.
  if (style.shape >= QuadShape::kIconPlay)
    return 3;
  // A fill of 1 or more hides nothing, so it counts as no fill. A half-filled glyph or rectangle
  // falls through to variant 2.
  const bool plainFill = style.fill == FillMethod::kNone || style.fillAmount >= 1;
  if (style.shape == QuadShape::kGlyph && plainFill)
    return 1;
  const bool plainShape = style.shape == QuadShape::kRect ||
                          style.shape == QuadShape::kRoundedRect ||
                          style.shape == QuadShape::kCircle;
  return plainShape && plainFill && style.outlineWidth <= 0 ? 0 : 2;
}

ViewVolume::ViewVolume(const Mat4& vp) {
  // Each plane is the last row of the matrix plus or minus another (clip space -w..w).
  const auto row = [&](int r) { return Vec4{vp.m[0][r], vp.m[1][r], vp.m[2][r], vp.m[3][r]}; };
  // Row 3 gives clip w and row `axis` gives clip x, y or z, so w + a >= 0 and w - a >= 0 are the
  // two sides of that axis.
  const Vec4 w = row(3);
  for (int axis = 0; axis < 3; ++axis) {
    const Vec4 a = row(axis);
    planes[axis * 2] = {w.x + a.x, w.y + a.y, w.z + a.z, w.w + a.w};
    planes[axis * 2 + 1] = {w.x - a.x, w.y - a.y, w.z - a.z, w.w - a.w};
  }
  for (Vec4& p : planes) {
    // Unit normals turn the plane equation into a distance in world units, which Excludes needs to
    // compare it with a radius. A plane with a zero normal is left as it is to avoid dividing by
    // zero.
    const float length = Vec3{p.x, p.y, p.z}.Length();
    if (length > 0)
      p = {p.x / length, p.y / length, p.z / length, p.w / length};
  }
}

bool ViewVolume::Excludes(Vec3 c, float radius) const {
  // Being wholly behind one plane is enough to exclude the sphere. One near a corner of the volume
  // can be outside without being behind any single plane; it is kept, which costs a draw but loses
  // nothing visible.
  for (const Vec4& p : planes) {
    if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius)
      return true;
  }
  return false;
}

float MeshBoundingRadius(const MeshInstance& mesh) {
  // Half extents of the built-in meshes along their own axes (primitive_mesh.h).
  Vec3 half{0.5f, 0.5f, 0.5f};
  if (mesh.mesh == PrimitiveMesh::kCapsule || mesh.mesh == PrimitiveMesh::kCylinder)
    half.y = 1;
  else if (mesh.mesh == PrimitiveMesh::kPlane)
    half = {5, 0, 5};
  else if (mesh.mesh == PrimitiveMesh::kQuad)
    half.z = 0;
  // The box round the mesh, turned and scaled by the model: its corners lie within this of the
  // centre whatever the turn.
  const float x = Column(mesh.model, 0).Length() * half.x;
  // Column lengths are the scale along each axis. An unscaled box gives sqrt(0.25 * 3), about
  // 0.87; an unscaled capsule gives sqrt(0.25 + 1 + 0.25), about 1.22.
  const float y = Column(mesh.model, 1).Length() * half.y;
  const float z = Column(mesh.model, 2).Length() * half.z;
  return std::sqrt(x * x + y * y + z * z);
}

CameraFrame CameraFrameOf(const CameraPass& pass) {
  // The view matrix's rows are the camera axes (z negated); its inverse holds the position.
  const Mat4& v = pass.view;
  CameraFrame frame;
  frame.right = Vec3{v.m[0][0], v.m[1][0], v.m[2][0]}.Normalized();
  frame.up = Vec3{v.m[0][1], v.m[1][1], v.m[2][1]}.Normalized();
  frame.forward = (-Vec3{v.m[0][2], v.m[1][2], v.m[2][2]}).Normalized();
  frame.position = Column(v.Inverse(), 3);
  // m[2][3] is the factor that carries view z into clip w. A perspective projection needs it for
  // the divide by depth; an orthographic one has 0 there.
  frame.orthographic = pass.projection.m[2][3] == 0.0f;
  return frame;
}

// The limits are exclusive: a radius of exactly 60 gives level 1 and exactly 18 gives level 2.
int MeshLodForRadius(float radiusPixels) {
  if (radiusPixels > 60)
    return 0;
  if (radiusPixels > 18)
    return 1;
  return 2;
}

void BuildCameraBatches(const DrawList& list, const CameraPass& pass, float viewportHeight,
                        RenderBatches& out) {
  const CameraFrame camera = CameraFrameOf(pass);
  // Distance along the view direction, not straight-line distance; it is negative behind the
  // camera.
  const auto depthOf = [&](Vec3 p) { return Vec3::Dot(p - camera.position, camera.forward); };
  // Pixels per world unit at distance 1 (perspective) or anywhere (orthographic).
  const float pixelsPerUnit = pass.projection.m[1][1] * viewportHeight * 0.5f;
  const auto lodOf = [&](const MeshInstance& m, float depth) {
    if (m.mesh == PrimitiveMesh::kBox || m.mesh == PrimitiveMesh::kPlane ||
        m.mesh == PrimitiveMesh::kQuad) {
      return 0;
    }
    // The y length is doubled for the tall meshes, whose half height is 1. With 500 pixels per
    // unit, an unscaled cylinder at depth 10 covers 1 * 500 / 10 = 50 pixels and gets level 1.
    const float radius = std::max({Column(m.model, 0).Length(), Column(m.model, 1).Length() * 2,
                                   Column(m.model, 2).Length()}) *
                         0.5f;
    // The lower bound keeps a mesh at or behind the camera plane from dividing by zero or a
    // negative depth; it gets a huge radius and so level 0.
    const float distance = camera.orthographic ? 1.0f : std::max(depth, 1e-3f);
    return MeshLodForRadius(radius * pixelsPerUnit / distance);
  };

  // Opaque meshes: grouped by mesh and winding, near to far inside a group so that the depth
  // test rejects hidden pixels early.
  struct OpaqueRef {
    PrimitiveMesh mesh;
    int lod;
    bool mirrored;
    float depth;
    uint32_t index;
  };
  std::vector<OpaqueRef> opaque;
  std::vector<SortItem> see;
  const ViewVolume view(pass.projection * pass.view);
  for (uint32_t i = 0; i < list.meshes.size(); ++i) {
    const MeshInstance& m = list.meshes[i];
    // Only meshes are tested against the view; sprites, particles and lines are filtered by layer
    // alone.
    if (!OnLayer(pass.cullingMask, m.layer) || m.color.a <= 0 ||
        view.Excludes(Column(m.model, 3), MeshBoundingRadius(m)))
      continue;
    const float depth = depthOf(Column(m.model, 3));
    // Alpha of 1 or more goes to the opaque pass. Anything between 0 and 1 is blended and has to
    // be ordered with the other see-through items.
    if (m.color.a >= 1) {
      opaque.push_back({m.mesh, lodOf(m, depth), IsMirrored(m.model), depth, i});
    } else {
      see.push_back({m.sortingLayer, m.sortingOrder, depth, ItemKind::kMesh, i});
    }
  }
  // The keys that Emit compares come before depth, so each mesh, level and winding forms one run
  // and one draw call. The index settles ties, because std::sort does not keep equal elements in
  // order.
  std::sort(opaque.begin(), opaque.end(), [](const OpaqueRef& a, const OpaqueRef& b) {
    if (a.mesh != b.mesh)
      return a.mesh < b.mesh;
    if (a.lod != b.lod)
      return a.lod < b.lod;
    if (a.mirrored != b.mirrored)
      return b.mirrored;
    if (a.depth != b.depth)
      return a.depth < b.depth;
    return a.index < b.index;
  });
  for (const OpaqueRef& r : opaque) {
    // The command is emitted before the instance is pushed, so meshes.size() is the index this
    // instance is about to take.
    Emit(out.commands, MeshCommand(BatchKind::kOpaqueMesh, r.mesh, r.lod, r.mirrored,
                                   static_cast<int>(out.meshes.size())));
    out.meshes.push_back(InstanceData(list.meshes[r.index]));
  }

  for (uint32_t i = 0; i < list.sprites.size(); ++i) {
    const SpriteQuad& s = list.sprites[i];
    if (!OnLayer(pass.cullingMask, s.layer))
      continue;
    see.push_back(
        {s.sortingLayer, s.sortingOrder, depthOf(Column(s.model, 3)), ItemKind::kSprite, i});
  }
  for (uint32_t i = 0; i < list.particles.size(); ++i) {
    const ParticleBatch& b = list.particles[i];
    if (!OnLayer(pass.cullingMask, b.layer) || b.particles.empty())
      continue;
    // A batch is sorted as a whole by the depth of its average position; its particles keep their
    // own order. The empty check above also protects the division.
    Vec3 sum;
    for (const Particle& p : b.particles)
      sum += p.position;
    see.push_back({b.sortingLayer, b.sortingOrder,
                   depthOf(sum / static_cast<float>(b.particles.size())), ItemKind::kParticles, i});
  }
  for (uint32_t i = 0; i < list.lines.size(); ++i) {
    const Polyline& l = list.lines[i];
    if (!OnLayer(pass.cullingMask, l.layer) || l.points.size() < 2)
      continue;
    Vec3 sum;
    for (const Vec3& p : l.points)
      sum += p;
    see.push_back({l.sortingLayer, l.sortingOrder,
                   depthOf(sum / static_cast<float>(l.points.size())), ItemKind::kLine, i});
  }
  // Blending needs far items drawn first, so depth sorts descending, but only within the same
  // sorting layer and order: order 5 at depth 20 still draws over order 0 at depth 2. Kind and
  // index make the result repeatable.
  std::sort(see.begin(), see.end(), [](const SortItem& a, const SortItem& b) {
    if (a.sortingLayer != b.sortingLayer)
      return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder)
      return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth)
      return a.depth > b.depth;
    if (a.kind != b.kind)
      return a.kind < b.kind;
    return a.index < b.index;
  });

  const LineCamera lineCamera{camera.position, camera.forward, camera.orthographic};
  // Items are written strictly in sorted order, so draw calls merge only between neighbours:
  // sprite, mesh, sprite takes three commands even when both sprites use the same variant.
  for (const SortItem& item : see) {
    switch (item.kind) {
      case ItemKind::kMesh: {
        const MeshInstance& m = list.meshes[item.index];
        Emit(out.commands, MeshCommand(BatchKind::kTransparentMesh, m.mesh, lodOf(m, item.depth),
                                       IsMirrored(m.model), static_cast<int>(out.meshes.size())));
        out.meshes.push_back(InstanceData(m));
        break;
      }
      case ItemKind::kSprite: {
        const SpriteQuad& sprite = list.sprites[item.index];
        Emit(out.commands,
             QuadCommand(QuadVariantFor(sprite.style), static_cast<int>(out.quads.size()), 1));
        out.quads.push_back(SpriteData(sprite));
        break;
      }
      case ItemKind::kParticles: {
        // Taken before the append, so that the growth of the array gives the count.
        const int first = static_cast<int>(out.quads.size());
        const ParticleBatch& batch = list.particles[item.index];
        AppendParticles(batch, camera, out.quads);
        Emit(out.commands, QuadCommand(QuadVariantFor(batch.style), first,
                                       static_cast<int>(out.quads.size()) - first));
        break;
      }
      case ItemKind::kLine: {
        const int first = static_cast<int>(out.lines.size());
        AppendPolylineTriangles(list.lines[item.index], lineCamera, out.lines);
        BatchCommand command;
        command.kind = BatchKind::kLines;
        command.first = first;
        command.count = static_cast<int>(out.lines.size()) - first;
        Emit(out.commands, command);
        break;
      }
    }
  }
}

namespace {

// An upright rectangle or rounded rectangle in one opaque colour, with nothing cut away.
bool IsOpaqueBox(const UiQuad& u) {
  const bool box = u.style.shape == QuadShape::kRect || u.style.shape == QuadShape::kRoundedRect;
  // Variant 0 already rules out an outline and a partial fill, so only alpha, rotation and
  // clipping are left to check.
  return box && QuadVariantFor(u.style) == 0 && u.style.color.a >= 1 && u.rotationDeg == 0 &&
         u.clipWidth <= 0;
}

// The part of an opaque box that every pixel of it covers fully: inside the anti-aliased edge
// band (up to about 1.5 pixels where the distance changes diagonally) and inside the corners.
UiBounds SolidInterior(const UiQuad& u) {
  const float hx = std::abs(u.size.x) * 0.5f, hy = std::abs(u.size.y) * 0.5f;
  // A corner arc's 45-degree point lies r * (1 - sqrt(0.5)) in from both sides, so that extra
  // inset clears the curve. A 100 by 40 box with radius 10 is inset by 2 + 2.93 = 4.93 on each
  // side. A box too small for its inset comes out with x0 > x1 or y0 > y1 and cannot contain any
  // normal bounds.
  float inset = 2;
  if (u.style.shape == QuadShape::kRoundedRect)
    inset += std::clamp(u.style.cornerRadius, 0.0f, std::min(hx, hy)) * (1 - 0.70710678f);
  return {u.center.x - hx + inset, u.center.y - hy + inset, u.center.x + hx - inset,
          u.center.y + hy - inset};
}

}  // namespace

UiBounds UiQuadBounds(const UiQuad& u) {
  float hx = std::abs(u.size.x) * 0.5f, hy = std::abs(u.size.y) * 0.5f;
  if (u.rotationDeg != 0) {
    const float c = std::abs(std::cos(u.rotationDeg * kDeg2Rad));
    const float s = std::abs(std::sin(u.rotationDeg * kDeg2Rad));
    // The half extents of the upright box round the turned one: 100 by 20 turned by 90 degrees
    // goes from 50, 10 to 10, 50.
    const float rx = hx * c + hy * s, ry = hx * s + hy * c;
    hx = rx;
    hy = ry;
  }
  UiBounds b{u.center.x - hx, u.center.y - hy, u.center.x + hx, u.center.y + hy};
  // A clip rectangle that misses the quad leaves x0 > x1 or y0 > y1; the result is not clamped to
  // an empty box.
  if (u.clipWidth > 0) {
    b.x0 = std::max(b.x0, u.clipX);
    b.y0 = std::max(b.y0, u.clipY);
    b.x1 = std::min(b.x1, u.clipX + u.clipWidth);
    b.y1 = std::min(b.y1, u.clipY + u.clipHeight);
  }
  return b;
}

int LastOpaqueScreenCover(const std::vector<UiQuad>& ui, float width, float height) {
  // Searching from the end makes the first match the last cover in the list.
  for (int i = static_cast<int>(ui.size()) - 1; i >= 0; --i) {
    const UiQuad& u = ui[static_cast<size_t>(i)];
    // Rounded corners would leave the screen's corner pixels uncovered, so a rounded rectangle
    // counts only with a radius of 0 or less.
    const bool sharp = u.style.shape == QuadShape::kRect ||
                       (u.style.shape == QuadShape::kRoundedRect && u.style.cornerRadius <= 0);
    if (!sharp || !IsOpaqueBox(u))
      continue;
    if (UiQuadBounds(u).Contains({0, 0, width, height}))
      return i;
  }
  return -1;
}

void BuildUiBatches(const std::vector<UiQuad>& ui, RenderBatches& out, int first, int last) {
  first = std::max(first, 0);
  const size_t end = last < 0 ? ui.size() : std::min(ui.size(), static_cast<size_t>(last));
  // Walk back to front's reverse to learn which quads a later opaque box hides.
  std::vector<UiBounds> occluders;
  std::vector<bool> hidden(ui.size(), false);
  // Starts at the end of the list, not at `last`, so quads outside the requested range can still
  // hide ones inside it. A quad is tested before its own interior is added, so it is compared only
  // with later ones.
  for (int i = static_cast<int>(ui.size()) - 1; i >= first; --i) {
    const UiQuad& u = ui[static_cast<size_t>(i)];
    const UiBounds bounds = UiQuadBounds(u);
    for (const UiBounds& o : occluders) {
      // One occluder has to contain the whole quad; two boxes that cover it only together do not
      // hide it.
      if (o.Contains(bounds)) {
        hidden[static_cast<size_t>(i)] = true;
        break;
      }
    }
    // A hidden box need not become an occluder: whatever covers it also covers everything inside
    // it.
    if (!hidden[static_cast<size_t>(i)] && IsOpaqueBox(u))
      occluders.push_back(SolidInterior(u));
  }
  for (size_t i = static_cast<size_t>(first); i < end; ++i) {
    if (hidden[i])
      continue;
    const UiQuad& u = ui[i];
    const float c = std::cos(u.rotationDeg * kDeg2Rad), s = std::sin(u.rotationDeg * kDeg2Rad);
    QuadInstanceData q = QuadData({u.center.x, u.center.y, 0}, Vec3{c, s, 0} * (u.size.x * 0.5f),
                                  Vec3{-s, c, 0} * (u.size.y * 0.5f), u.style, u.style.color);
    if (u.clipWidth > 0) {
      q.clip[0] = u.clipX;
      q.clip[1] = u.clipY;
      q.clip[2] = u.clipWidth;
      q.clip[3] = u.clipHeight;
    }
    // Hidden quads take no slot in out.quads, so the visible ones on either side of them stay
    // adjacent and can still share a draw call.
    Emit(out.commands, QuadCommand(QuadVariantFor(u.style), static_cast<int>(out.quads.size()), 1));
    out.quads.push_back(q);
  }
}

}  // namespace sg
