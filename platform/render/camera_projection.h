#pragma once

#include "platform/math/vec.h"
#include "platform/render/draw_list.h"

namespace sg {

// Conversions between the world and a camera pass's screen area. Screen points are framebuffer
// pixels from the bottom-left corner; `framebuffer` is the framebuffer's size in pixels.

// x, y: the pixel the point lands on; z: its distance in front of the camera along the forward
// axis. A point behind the camera has a negative z and x, y mirrored through the screen centre,
// which is what off-screen indicators test for and flip.
Vec3 WorldToScreenPoint(const CameraPass& pass, Vec2 framebuffer, Vec3 world);

// The world point under pixel (screen.x, screen.y) at distance screen.z in front of the camera.
Vec3 ScreenToWorldPoint(const CameraPass& pass, Vec2 framebuffer, Vec3 screen);

struct ScreenRay {
  Vec3 origin;
  Vec3 direction;  // unit length
};

// The ray from the camera through a pixel, starting on the near plane.
ScreenRay ScreenPointToRay(const CameraPass& pass, Vec2 framebuffer, Vec2 screen);

}  // namespace sg
