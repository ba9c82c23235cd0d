#include "platform/render/frame_damage.h"

#include <algorithm>
#include <cmath>

#include "platform/render/render_batches.h"

namespace sg {

namespace {

// Beyond this share of the screen a partial redraw saves too little to be worth it.
constexpr float kMostOfTheScreen = 0.6f;
// Each rectangle costs a pass over the whole list; changes far apart get their own.
constexpr size_t kMaxRects = 4;

bool SameBesidesUiAndSprites(const DrawList& a, const DrawList& b) {
  return a.cameras == b.cameras && a.light == b.light && a.particles == b.particles &&
         a.lines == b.lines && a.ui.size() == b.ui.size() && a.sprites.size() == b.sprites.size() &&
         a.meshes.size() == b.meshes.size() && a.uiCameras.size() == b.uiCameras.size();
}

uint32_t LayerBit(uint8_t layer) {
  return layer < 32 ? 1u << layer : 0u;
}

UiBounds PassBounds(const CameraPass& pass, int width, int height) {
  return {pass.viewport.x * float(width), pass.viewport.y * float(height),
          (pass.viewport.x + pass.viewport.width) * float(width),
          (pass.viewport.y + pass.viewport.height) * float(height)};
}

float Area(const UiBounds& b) {
  return std::max(0.0f, b.x1 - b.x0) * std::max(0.0f, b.y1 - b.y0);
}

UiBounds Union(const UiBounds& a, const UiBounds& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Where a sprite can draw on the screen through the one camera pass; false when a corner is
// behind the camera.
bool SpriteBounds(const SpriteQuad& s, const Mat4& viewProjection, const UiBounds& viewport,
                  UiBounds* out) {
  const Vec3 center = Column(s.model, 3);
  const Vec3 ax = Column(s.model, 0) * (s.size.x * 0.5f);
  const Vec3 ay = Column(s.model, 1) * (s.size.y * 0.5f);
  const Vec3 corners[4] = {center - ax - ay, center + ax - ay, center - ax + ay, center + ax + ay};
  const float w = viewport.x1 - viewport.x0, h = viewport.y1 - viewport.y0;
  for (int i = 0; i < 4; ++i) {
    const Vec4 clip = viewProjection * Vec4{corners[i].x, corners[i].y, corners[i].z, 1};
    if (clip.w <= 1e-6f)
      return false;
    const float x = viewport.x0 + (clip.x / clip.w * 0.5f + 0.5f) * w;
    const float y = viewport.y0 + (clip.y / clip.w * 0.5f + 0.5f) * h;
    *out = i == 0 ? UiBounds{x, y, x, y} : Union(*out, {x, y, x, y});
  }
  return true;
}

// Joins the two boxes whose union wastes least until few enough are left, and any two whose
// union wastes little: each box drawn costs a pass over the whole list.
void Merge(std::vector<UiBounds>& boxes) {
  constexpr float kCheapWaste = 4096;  // pixels
  while (boxes.size() >= 2) {
    size_t bestA = 0, bestB = 1;
    float bestWaste = -1;
    for (size_t a = 0; a < boxes.size(); ++a) {
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        const float waste = Area(Union(boxes[a], boxes[b])) - Area(boxes[a]) - Area(boxes[b]);
        if (bestWaste < 0 || waste < bestWaste) {
          bestWaste = waste;
          bestA = a;
          bestB = b;
        }
      }
    }
    if (boxes.size() <= kMaxRects && bestWaste > kCheapWaste)
      return;
    boxes[bestA] = Union(boxes[bestA], boxes[bestB]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
}

}  // namespace

std::optional<std::vector<DamageRect>> FrameDamage(const DrawList& before, const DrawList& after,
                                                   int width, int height) {
  if (!SameBesidesUiAndSprites(before, after))
    return std::nullopt;
  // Items on layers that only pictures among the UI show change only those pictures.
  uint32_t onScreen = 0;
  for (const CameraPass& pass : after.cameras)
    onScreen |= pass.cullingMask;
  uint32_t changedLayers = 0;
  for (size_t i = 0; i < after.meshes.size(); ++i) {
    if (before.meshes[i] == after.meshes[i])
      continue;
    const uint32_t layers = LayerBit(before.meshes[i].layer) | LayerBit(after.meshes[i].layer);
    if (layers & onScreen)
      return std::nullopt;
    changedLayers |= layers;
  }
  std::vector<UiBounds> boxes;
  for (size_t i = 0; i < after.ui.size(); ++i) {
    if (before.ui[i] == after.ui[i])
      continue;
    boxes.push_back(Union(UiQuadBounds(before.ui[i]), UiQuadBounds(after.ui[i])));
  }
  std::vector<size_t> screenSprites;
  for (size_t i = 0; i < after.sprites.size(); ++i) {
    if (before.sprites[i] == after.sprites[i])
      continue;
    const uint32_t layers = LayerBit(before.sprites[i].layer) | LayerBit(after.sprites[i].layer);
    if (layers & onScreen)
      screenSprites.push_back(i);
    else
      changedLayers |= layers;
  }
  for (size_t i = 0; i < after.uiCameras.size(); ++i) {
    const UiCameraPass& was = before.uiCameras[i];
    const UiCameraPass& is = after.uiCameras[i];
    if (was == is && !(is.pass.cullingMask & changedLayers))
      continue;
    if (was.beforeQuad != is.beforeQuad)
      return std::nullopt;  // its place among the quads moved: what covers it changed
    boxes.push_back(Union(PassBounds(was.pass, width, height), PassBounds(is.pass, width, height)));
  }
  if (!screenSprites.empty()) {
    // Sprites are placed through the camera: with one pass the screen position is known.
    if (after.cameras.size() != 1)
      return std::nullopt;
    const CameraPass& pass = after.cameras[0];
    const Mat4 viewProjection = pass.projection * pass.view;
    const UiBounds viewport = PassBounds(pass, width, height);
    for (const size_t i : screenSprites) {
      UiBounds was, is;
      if (!SpriteBounds(before.sprites[i], viewProjection, viewport, &was) ||
          !SpriteBounds(after.sprites[i], viewProjection, viewport, &is)) {
        return std::nullopt;
      }
      boxes.push_back(Union(was, is));
    }
  }
  Merge(boxes);
  std::vector<DamageRect> rects;
  float area = 0;
  for (const UiBounds& box : boxes) {
    // A pixel away on every side: rasterization rounds at an item's edge.
    const int x0 = std::clamp(static_cast<int>(std::floor(box.x0)) - 1, 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(box.y0)) - 1, 0, height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(box.x1)) + 1, 0, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(box.y1)) + 1, 0, height);
    if (x1 <= x0 || y1 <= y0)
      continue;  // off the screen
    rects.push_back({x0, y0, x1 - x0, y1 - y0});
    area += float(x1 - x0) * float(y1 - y0);
  }
  if (area > kMostOfTheScreen * float(width) * float(height))
    return std::nullopt;
  return rects;
}

}  // namespace sg
