/*
 * Lights instanced meshes with a sun, a sky and ground ambient, a rim and fog, and renders the
 * depth map that the sun's shadows are looked up in. Both vertex shaders rebuild the model matrix
 * from the four columns at locations 2 to 5 and apply u_lightViewProj. The two programs must get
 * the same light matrix, or the depth compared in Sunlit would not match the depth stored.
 */
#include "platform/render/shader_sources.h"

namespace sg::shaders {

// With a scale of (2, 1, 1) the cofactor matrix is diag(1, 2, 2), so a normal (1, 1, 0) becomes
// (1, 2, 0). It leaves here unnormalized. v_shadowPos maps -1..1 to 0..1 without dividing by w.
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
uniform mat4 u_lightViewProj;
uniform vec3 u_cameraPos;

out vec3 v_normal;
out vec3 v_toEye;
out vec3 v_shadowPos;
flat out vec4 v_color;  // one colour an instance: nothing to interpolate
flat out float v_unlit;

void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec4 world = model * vec4(a_position, 1.0);
  gl_Position = u_viewProj * world;
  // The cofactor matrix is the inverse transpose up to the determinant, so normals stay
  // perpendicular under non-uniform scale; its sign keeps them outward when the model mirrors.
  mat3 m = mat3(model);
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  float det = dot(m[0], cofactor[0]);
  v_normal = cofactor * a_normal * (det < 0.0 ? -1.0 : 1.0);
  // Both are affine in the world position, so they interpolate exactly; the fragments only
  // normalize. The sun's projection is orthographic (w = 1): the shadow map's coordinates are
  // ready here.
  v_toEye = u_cameraPos - world.xyz;
  v_shadowPos = (u_lightViewProj * world).xyz * 0.5 + 0.5;
  v_color = i_color;
  v_unlit = i_unlit;
}
)";

// Unlit instances return before lighting and fog. Diffuse is squared: facing 1 gives 1, facing 0
// gives 0.4 * 0.4 = 0.16. u_toLight must have unit length for facing to be a cosine. The shadow
// scales the sun's term alone, and points past the light's far plane count as lit. The depth bias
// grows from 0.0015 at facing 1 to 0.0055 at facing 0.
const char* const kMeshFragment = R"(#version 330 core
in vec3 v_normal;
in vec3 v_toEye;
in vec3 v_shadowPos;
flat in vec4 v_color;
flat in float v_unlit;

uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_skyColor;
uniform vec3 u_groundColor;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowStrength;  // 0: no shadows in this pass
uniform vec3 u_fogColor;
uniform vec3 u_fog;  // start, end, strength (0: no fog)

out vec4 o_color;

float Sunlit(float facing) {
  if (u_shadowStrength <= 0.0)
    return 1.0;
  vec3 p = v_shadowPos;
  if (p.z >= 1.0)
    return 1.0;
  // Faces turned from the sun need a larger bias. One linearly filtered comparison is a
  // four-texel percentage-closer filter already: software rasterizers pay for every tap.
  p.z -= 0.0015 + 0.004 * (1.0 - clamp(facing, 0.0, 1.0));
  return mix(1.0 - u_shadowStrength, 1.0, texture(u_shadowMap, p));
}

void main() {
  if (v_unlit > 0.5) {
    o_color = v_color;
    return;
  }
  vec3 n = normalize(v_normal);
  // Half-Lambert keeps the shadow side readable; the hemisphere ambient tints up and down faces.
  float facing = dot(n, u_toLight);
  float diffuse = clamp(facing * 0.6 + 0.4, 0.0, 1.0);
  diffuse *= diffuse * Sunlit(facing);
  vec3 ambient = mix(u_groundColor, u_skyColor, n.y * 0.5 + 0.5);
  // A soft rim from the sky on edges turned away from the camera rounds the shapes off.
  float eyeDistance = length(v_toEye);
  vec3 toEye = v_toEye / eyeDistance;
  // (A cube by multiplication: pow is an exp and a log on a software rasterizer.)
  float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
  float rim = edge * edge * edge * 0.18;
  vec3 colour = v_color.rgb * (ambient + u_lightColor * diffuse) + u_skyColor * rim;
  if (u_fog.z > 0.0) {
    float f = smoothstep(u_fog.x, u_fog.y, eyeDistance) * u_fog.z;
    colour = mix(colour, u_fogColor, f);
  }
  o_color = vec4(colour, v_color.a);
}
)";

// Uses the attribute locations of kMeshVertex for position and model, so one vertex layout can
// feed both programs.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;

uniform mat4 u_lightViewProj;

void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  gl_Position = u_lightViewProj * (model * vec4(a_position, 1.0));
}
)";

// Needs no output: depth is written by the fixed pipeline after the empty main.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

}  // namespace sg::shaders
