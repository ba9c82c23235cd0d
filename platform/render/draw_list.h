#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/mat4.h"
#include "platform/math/vec.h"
#include "platform/render/primitive_mesh.h"
#include "platform/render/quad_style.h"

namespace sg {

// Everything one frame draws, as plain data. The scene fills it, the renderer reads it; nothing
// here refers to graphics objects, so a list can be built and inspected in tests without a
// window.
//
// Order of drawing: camera passes from low to high depth; in each pass first the opaque meshes,
// then every see-through item (meshes with alpha below 1, sprites, particles, lines) sorted by
// sorting layer, then sorting order, then farther from the camera first, then list order. The UI
// comes last, over everything, in list order; camera passes placed among the UI (`uiCameras`)
// draw at their place in that order.

// Part of the framebuffer a camera draws into, as fractions of its size, origin bottom-left.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;

  bool operator==(const ViewportRect&) const = default;
};

enum class ClearMode : uint8_t { kNothing, kDepthOnly, kColorAndDepth };

struct CameraPass {
  float depth = 0;
  ViewportRect viewport;
  ClearMode clear = ClearMode::kColorAndDepth;
  Color clearColor = Color::Rgb8(150, 200, 240);
  Mat4 view;        // Mat4::View
  Mat4 projection;  // Mat4::Perspective or Mat4::Ortho, for the viewport's aspect
  uint32_t cullingMask = 0xFFFFFFFFu;  // items on layer i draw when bit i is set

  bool operator==(const CameraPass&) const = default;
};

// One sun for the frame. The flat look comes from a strong ambient term: sky colour on faces
// that point up, ground colour on faces that point down.
struct DirectionalLight {
  Vec3 direction = Vec3{0.35f, -1.0f, 0.55f}.Normalized();  // the way the light travels
  Color color = Color::White();
  float intensity = 0.75f;
  Color ambientSky = Color::Rgb8(190, 200, 215);
  Color ambientGround = Color::Rgb8(120, 115, 110);
  // Shadows from a depth map, for perspective passes; they darken the sun's share of the light
  // by `shadowStrength` (1 = only ambient left) up to `shadowDistance` from the camera.
  bool shadows = true;
  float shadowStrength = 0.7f;
  float shadowDistance = 30;
  // Distance fog towards the pass's clear colour, for perspective passes: none before
  // `fogStart`, at most `fogMax` from `fogEnd` on. fogEnd <= fogStart turns it off.
  float fogStart = 25, fogEnd = 110, fogMax = 0.55f;
  // The sky behind perspective passes that clear their colour: the clear colour at the
  // horizon, deepening towards the top by `skyGradient` (0 = a flat clear).
  float skyGradient = 1;

  bool operator==(const DirectionalLight&) const = default;
};

struct MeshInstance {
  PrimitiveMesh mesh = PrimitiveMesh::kBox;
  Mat4 model;
  Color color = Color::White();  // alpha below 1 makes it see-through
  bool unlit = false;            // flat colour, no light
  bool castShadows = true;
  uint8_t layer = 0;
  int16_t sortingLayer = 0;  // only used when see-through
  int sortingOrder = 0;

  bool operator==(const MeshInstance&) const = default;
};

// A quad in the world. Its corners are model * (+-size / 2) in the xy plane, so a negative
// scale or size flips it.
struct SpriteQuad {
  Mat4 model;
  Vec2 size{1, 1};
  QuadStyle style;
  uint8_t layer = 0;
  int16_t sortingLayer = 0;
  int sortingOrder = 0;

  bool operator==(const SpriteQuad&) const = default;
};

struct Particle {
  Vec3 position;
  float size = 0.1f;
  float rotationDeg = 0;
  Color color = Color::White();  // multiplies the batch's style colour

  bool operator==(const Particle&) const = default;
};

// The particles of one system, sorted as one item. Billboards face the camera; otherwise the
// particles lie in the world xy plane.
struct ParticleBatch {
  QuadStyle style;
  bool billboard = true;
  uint8_t layer = 0;
  int16_t sortingLayer = 0;
  int sortingOrder = 0;
  std::vector<Particle> particles;

  bool operator==(const ParticleBatch&) const = default;
};

// A strip through world points, turned to face the camera. Colour and width run from the first
// point to the last; per-point colours, when given (one per point), replace the gradient. A
// trail is a polyline whose per-point colours fade out towards its oldest point.
struct Polyline {
  std::vector<Vec3> points;
  std::vector<Color> colors;
  Color startColor = Color::White(), endColor = Color::White();
  float startWidth = 0.1f, endWidth = 0.1f;
  bool loop = false;
  uint8_t layer = 0;
  int16_t sortingLayer = 0;
  int sortingOrder = 0;

  bool operator==(const Polyline&) const = default;
};

// A screen-space quad in framebuffer pixels, origin bottom-left.
struct UiQuad {
  Vec2 center;
  Vec2 size;              // negative flips
  float rotationDeg = 0;  // counter-clockwise
  QuadStyle style;
  // Pixels outside this rectangle (x, y, width, height) are not drawn; a width of 0 or less
  // disables clipping. Scrolling lists use it.
  float clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;

  bool operator==(const UiQuad&) const = default;
};

// A camera pass drawn among the UI quads, just before quad `beforeQuad` (the list's size: after
// all of them): what the UI drew so far lies behind its picture, the quads after it cover it.
// It clears depth in its viewport, and its colour too when its clear says so.
struct UiCameraPass {
  CameraPass pass;
  int beforeQuad = 0;

  bool operator==(const UiCameraPass&) const = default;
};

struct DrawList {
  std::vector<CameraPass> cameras;
  DirectionalLight light;
  std::vector<MeshInstance> meshes;
  std::vector<SpriteQuad> sprites;
  std::vector<ParticleBatch> particles;
  std::vector<Polyline> lines;
  std::vector<UiQuad> ui;
  std::vector<UiCameraPass> uiCameras;  // in UI order

  // Empties every list but keeps the light and the memory.
  void Clear() {
    cameras.clear();
    meshes.clear();
    sprites.clear();
    particles.clear();
    lines.clear();
    ui.clear();
    uiCameras.clear();
  }

  bool operator==(const DrawList&) const = default;
};

}  // namespace sg
