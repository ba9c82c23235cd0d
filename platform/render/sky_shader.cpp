#include "platform/render/shader_sources.h"

namespace sg::shaders {

// A grid of cells over the whole viewport at the far plane, drawn after the opaque meshes so
// that the depth test leaves out every pixel they cover. The colour is worked out per vertex
// from the world direction of its ray and only interpolated per pixel: software rasterizers pay
// for every instruction of a fragment shader, and the gradient is smooth enough for the rows.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 u_inverseViewProj;
uniform vec3 u_horizon;
uniform vec3 u_zenith;
uniform vec2 u_cells;  // columns, rows

out vec3 v_color;

void main() {
  // Six vertices a cell, two triangles: corners (0,0) (1,0) (0,1) and (1,0) (1,1) (0,1).
  int cell = gl_VertexID / 6;
  int k = gl_VertexID - cell * 6;
  vec2 offset = vec2(k == 1 || k == 3 || k == 4 ? 1.0 : 0.0, k == 2 || k == 4 || k == 5 ? 1.0 : 0.0);
  int columns = int(u_cells.x);
  vec2 at = vec2(float(cell - (cell / columns) * columns), float(cell / columns)) + offset;
  vec2 corner = at / u_cells * 2.0 - 1.0;
  vec4 nearPoint = u_inverseViewProj * vec4(corner, -1.0, 1.0);
  vec4 farPoint = u_inverseViewProj * vec4(corner, 1.0, 1.0);
  vec3 ray = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  // The horizon colour holds near the horizon and below it; the zenith colour comes in fast
  // above it, as the sky does.
  float up = clamp(ray.y / length(ray), 0.0, 1.0);
  v_color = mix(u_horizon, u_zenith, sqrt(up));
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 v_color;

out vec4 o_color;

void main() {
  o_color = vec4(v_color, 1.0);
}
)";

}  // namespace sg::shaders
