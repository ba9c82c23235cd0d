#include "platform/render/shader_sources.h"

namespace sg::shaders {

// One triangle over the whole framebuffer; the fragment reads the scene at its own pixel.
const char* const kEdgeSmoothingVertex = R"(#version 330 core
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Finds edges by the contrast of brightness around a pixel, estimates the edge's direction from
// the four diagonal neighbours and blends along it. Flat areas keep their exact colour.
const char* const kEdgeSmoothingFragment = R"(#version 330 core
uniform sampler2D u_scene;
uniform vec2 u_texel;

out vec4 o_color;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);

vec3 At(vec2 uv) {
  return texture(u_scene, uv).rgb;
}

void main() {
  vec2 uv = gl_FragCoord.xy * u_texel;
  vec4 centre = texture(u_scene, uv);
  // Half a pixel off along both axes: each read is the mean of a 2x2 block.
  float nw = dot(At(uv + vec2(-0.5, 0.5) * u_texel), kLuma);
  float ne = dot(At(uv + vec2(0.5, 0.5) * u_texel), kLuma);
  float sw = dot(At(uv + vec2(-0.5, -0.5) * u_texel), kLuma);
  float se = dot(At(uv + vec2(0.5, -0.5) * u_texel), kLuma);
  float m = dot(centre.rgb, kLuma);
  float lo = min(m, min(min(nw, ne), min(sw, se)));
  float hi = max(m, max(max(nw, ne), max(sw, se)));
  if (hi - lo < max(0.04, hi * 0.125)) {
    o_color = centre;
    return;
  }
  vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * u_texel;
  vec3 inner = 0.5 * (At(uv - dir / 6.0) + At(uv + dir / 6.0));
  vec3 outer = 0.5 * inner + 0.25 * (At(uv - dir * 0.5) + At(uv + dir * 0.5));
  float outerLuma = dot(outer, kLuma);
  // The wider blend may reach past the edge into other colours: then keep the narrow one.
  o_color = vec4(outerLuma < lo || outerLuma > hi ? inner : outer, centre.a);
}
)";

}  // namespace sg::shaders
