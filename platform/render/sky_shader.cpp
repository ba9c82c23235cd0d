#include "platform/render/shader_sources.h"

namespace sg::shaders {

// One triangle over the whole viewport at the far plane. Each corner carries the world points
// its ray passes on the near and far planes (homogeneous, so they interpolate exactly).
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 u_inverseViewProj;

out vec4 v_near;
out vec4 v_far;

void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  v_near = u_inverseViewProj * vec4(corner, -1.0, 1.0);
  v_far = u_inverseViewProj * vec4(corner, 1.0, 1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
uniform vec3 u_horizon;
uniform vec3 u_zenith;

in vec4 v_near;
in vec4 v_far;

out vec4 o_color;

void main() {
  vec3 ray = v_far.xyz / v_far.w - v_near.xyz / v_near.w;
  // The horizon colour holds near the horizon and below it; the zenith colour comes in fast
  // above it, as the sky does.
  float up = clamp(ray.y / length(ray), 0.0, 1.0);
  o_color = vec4(mix(u_horizon, u_zenith, sqrt(up)), 1.0);
}
)";

}  // namespace sg::shaders
