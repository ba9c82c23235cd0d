/*
 * Draws line strips whose vertices carry a signed coordinate across their width.
 */
#include "platform/render/shader_sources.h"

namespace sg::shaders {

const char* const kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in float a_across;

uniform mat4 u_viewProj;

out vec4 v_color;
out float v_across;

void main() {
  gl_Position = u_viewProj * vec4(a_position, 1.0);
  v_color = a_color;
  v_across = a_across;
}
)";

const char* const kLineFragment = R"(#version 330 core
in vec4 v_color;
in float v_across;

out vec4 o_color;

void main() {
  // Fade over the outermost pixel of each edge.
  float edge = (1.0 - abs(v_across)) / max(fwidth(v_across), 1e-4);
  o_color = vec4(v_color.rgb, v_color.a * clamp(edge, 0.0, 1.0));
}
)";

}  // namespace sg::shaders
