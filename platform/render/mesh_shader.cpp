#include "platform/render/shader_sources.h"

namespace sg::shaders {

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;
layout(location = 6) in vec4 i_color;
layout(location = 7) in float i_unlit;

uniform mat4 u_viewProj;

out vec3 v_normal;
out vec4 v_color;
flat out float v_unlit;

void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  gl_Position = u_viewProj * (model * vec4(a_position, 1.0));
  // The cofactor matrix is the inverse transpose up to the determinant, so normals stay
  // perpendicular under non-uniform scale; its sign keeps them outward when the model mirrors.
  mat3 m = mat3(model);
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  float det = dot(m[0], cofactor[0]);
  v_normal = cofactor * a_normal * (det < 0.0 ? -1.0 : 1.0);
  v_color = i_color;
  v_unlit = i_unlit;
}
)";

const char* const kMeshFragment = R"(#version 330 core
in vec3 v_normal;
in vec4 v_color;
flat in float v_unlit;

uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_skyColor;
uniform vec3 u_groundColor;

out vec4 o_color;

void main() {
  if (v_unlit > 0.5) {
    o_color = v_color;
    return;
  }
  vec3 n = normalize(v_normal);
  // Half-Lambert keeps the shadow side readable; the hemisphere ambient tints up and down faces.
  float facing = dot(n, u_toLight);
  float diffuse = clamp(facing * 0.6 + 0.4, 0.0, 1.0);
  diffuse *= diffuse;
  vec3 ambient = mix(u_groundColor, u_skyColor, n.y * 0.5 + 0.5);
  vec3 light = ambient + u_lightColor * diffuse;
  o_color = vec4(v_color.rgb * light, v_color.a);
}
)";

}  // namespace sg::shaders
