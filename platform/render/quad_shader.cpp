/*
 * Draws instanced quads as rectangles, shapes, icons or glyphs by working out a signed distance at
 * each pixel. The vertex shader expands one instance into four corners and hands on its parameters
 * with a position in the quad's own units. The fragment shader clips, finds the distance for the
 * shape number, turns it into coverage, and applies fill and outline. The fragment text has no
 * #version line and does not define SHAPES, so both must be put in front of it before it compiles.
 * Shape numbers must suit the variant, since each one holds a part of the shapes.
 */
#include "platform/render/shader_sources.h"

namespace sg::shaders {

// Corners come from gl_VertexID, which must run from 0 to 3; their order is that of a triangle
// strip. Axes of length 50 and 20 make v_local run from (-50, -20) to (50, 20), however the quad
// is turned, so distances are measured in an unrotated frame and in the units of the axes. Those
// lengths must not be 0, as the fragment shader divides by v_half for glyphs and fills. The other
// outputs are flat because they are equal at all four corners.
const char* const kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 i_center;
layout(location = 1) in vec3 i_axisX;  // half extent along the quad's x, world or pixels
layout(location = 2) in vec3 i_axisY;
layout(location = 3) in vec4 i_color;
layout(location = 4) in vec4 i_outlineColor;
layout(location = 5) in vec4 i_params;  // shape, corner radius, outline width, ring thickness
layout(location = 6) in vec4 i_fill;    // method, amount, origin, clockwise
layout(location = 7) in vec4 i_uv;      // glyph rectangle in the atlas
layout(location = 8) in vec4 i_clip;    // clip rectangle in framebuffer pixels

uniform mat4 u_viewProj;

out vec2 v_local;
flat out vec2 v_half;
flat out vec4 v_color;
flat out vec4 v_outlineColor;
flat out vec4 v_params;
flat out vec4 v_fill;
flat out vec4 v_uv;
flat out vec4 v_clip;

const vec2 kCorners[4] = vec2[4](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0),
                                 vec2(1.0, 1.0));

void main() {
  vec2 corner = kCorners[gl_VertexID];
  gl_Position = u_viewProj * vec4(i_center + i_axisX * corner.x + i_axisY * corner.y, 1.0);
  v_half = vec2(length(i_axisX), length(i_axisY));
  v_local = corner * v_half;
  v_color = i_color;
  v_outlineColor = i_outlineColor;
  v_params = i_params;
  v_fill = i_fill;
  v_uv = i_uv;
  v_clip = i_clip;
}
)";

// Coverage is bias - d / aa, where aa is the change of d over a pixel. With bias 0 a point half a
// pixel inside gets 0.5 and the edge itself 0, so the fade stays within the quad; with 0.5 the
// edge gets 0.5. Glyph distances come from the atlas, where the value 128 is the edge and
// u_pixelDistScale is the step per texel. A radial fill takes the nearer of its two sweep edges,
// as arc length, for a soft cut. A clip width of 0 turns clipping off.
const char* const kQuadFragment = R"(
in vec2 v_local;
flat in vec2 v_half;
flat in vec4 v_color;
flat in vec4 v_outlineColor;
flat in vec4 v_params;
flat in vec4 v_fill;
flat in vec4 v_uv;
flat in vec4 v_clip;

uniform sampler2D u_atlas;
uniform float u_atlasSize;
uniform float u_pixelDistScale;

out vec4 o_color;

const float PI = 3.14159265;

// Software rasterizers pay for every branch a program holds, taken or not, so each program
// variant holds only what its quads need (SHAPES): 0 plain rectangles, rounded rectangles and
// circles (no outline, no fill), 1 text glyphs (with outlines), 2 every basic shape with outlines and
// fills, 3 that plus the icons.
#define WITH_ICONS (SHAPES == 3)
#define WITH_FILL (SHAPES >= 2)
#define WITH_OUTLINE (SHAPES >= 1)

// Signed distances: negative inside. Formulas after Inigo Quilez's 2D distance functions.
float sdBox(vec2 p, vec2 b) {
  vec2 d = abs(p) - b;
  return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}
float sdRoundBox(vec2 p, vec2 b, float r) { return sdBox(p, b - vec2(r)) - r; }
// Corner radii: x top-right, y bottom-right, z top-left, w bottom-left; each at most min(b).
float sdRoundBox4(vec2 p, vec2 b, vec4 r) {
  r.xy = p.x > 0.0 ? r.xy : r.zw;
  r.x = p.y > 0.0 ? r.x : r.y;
  vec2 q = abs(p) - b + r.x;
  return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - r.x;
}
float sdCircle(vec2 p, float r) { return length(p) - r; }
// Union with a rounded fillet of size k, so joined parts read as one outline.
float smin(float a, float b, float k) {
  float h = clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
  return mix(b, a, h) - k * h * (1.0 - h);
}
float sdEllipse(vec2 p, vec2 ab) {
  // First-order approximation; exact on the outline, which is all anti-aliasing needs.
  float k0 = length(p / ab);
  float k1 = length(p / (ab * ab));
  return k1 > 1e-6 ? k0 * (k0 - 1.0) / k1 : -min(ab.x, ab.y);
}
float sdSegment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
  return length(pa - ba * h);
}
float sdTriangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
  vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
  vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
  vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
  vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
  vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
  float s = sign(e0.x * e2.y - e0.y * e2.x);
  vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                   vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
               vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
  return -sqrt(d.x) * sign(d.y);
}
float sdStar5(vec2 p, float r, float rf) {
  const vec2 k1 = vec2(0.809016994375, -0.587785252292);
  const vec2 k2 = vec2(-k1.x, k1.y);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(k1, p), 0.0) * k1;
  p -= 2.0 * max(dot(k2, p), 0.0) * k2;
  p.x = abs(p.x);
  p.y -= r;
  vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
  float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
  return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
// An arc symmetric about +y; sc is the sine and cosine of its half aperture.
float sdArc(vec2 p, vec2 sc, float ra, float rb) {
  p.x = abs(p.x);
  return ((sc.y * p.x > sc.x * p.y) ? length(p - sc * ra) : abs(length(p) - ra)) - rb;
}
float sdHeart(vec2 p) {
  p.x = abs(p.x);
  if (p.y + p.x > 1.0) return length(p - vec2(0.25, 0.75)) - sqrt(2.0) / 4.0;
  vec2 a = p - vec2(0.0, 1.0);
  vec2 b = p - 0.5 * max(p.x + p.y, 0.0);
  return sqrt(min(dot(a, a), dot(b, b))) * sign(p.x - p.y);
}
vec2 rotate(vec2 p, float a) {
  float c = cos(a), s = sin(a);
  return vec2(c * p.x - s * p.y, s * p.x + c * p.y);
}

#if WITH_ICONS
// Icons are drawn on a square from -1 to 1, strokes about an eighth of it wide.
float speakerBody(vec2 q) {
  return min(sdBox(q - vec2(-0.52, 0.0), vec2(0.2, 0.24)),
             sdTriangle(q, vec2(-0.62, 0.0), vec2(0.08, 0.68), vec2(0.08, -0.68)) - 0.03);
}
float icon(int shape, vec2 q) {
  if (shape == 8) {  // play
    return sdTriangle(q, vec2(-0.5, -0.72), vec2(0.78, 0.0), vec2(-0.5, 0.72)) - 0.06;
  }
  if (shape == 9) {  // pause
    vec2 a = vec2(abs(q.x) - 0.34, q.y);
    return sdRoundBox(a, vec2(0.17, 0.7), 0.06);
  }
  if (shape == 10) {  // back
    float d = sdSegment(q, vec2(-0.62, 0.0), vec2(0.7, 0.0));
    d = min(d, sdSegment(q, vec2(-0.64, 0.0), vec2(-0.14, 0.52)));
    d = min(d, sdSegment(q, vec2(-0.64, 0.0), vec2(-0.14, -0.52)));
    return d - 0.13;
  }
  if (shape == 11) {  // home
    float roof = sdTriangle(q, vec2(-0.9, 0.02), vec2(0.9, 0.02), vec2(0.0, 0.86)) - 0.04;
    float body = sdBox(q - vec2(0.0, -0.38), vec2(0.58, 0.46));
    float door = sdRoundBox(q - vec2(0.0, -0.56), vec2(0.17, 0.3), 0.05);
    return max(min(roof, body), -door);
  }
  if (shape == 12) {  // gear: eight rounded teeth on a ring
    float r = length(q);
    float sector = 2.0 * PI / 8.0;
    float a = mod(atan(q.y, q.x) + 0.5 * sector, sector) - 0.5 * sector;
    vec2 p = r * vec2(cos(a), sin(a));
    float tooth = sdRoundBox(p - vec2(0.76, 0.0), vec2(0.2, 0.15), 0.05);
    float d = smin(r - 0.64, tooth, 0.08);
    return max(d, -(r - 0.27));
  }
  if (shape == 13) {  // lock
    float body = sdRoundBox(q - vec2(0.0, -0.32), vec2(0.66, 0.52), 0.12);
    vec2 s = q - vec2(0.0, 0.22);
    float shackle = s.y > 0.0 ? abs(length(s) - 0.38) - 0.12
                              : sdSegment(vec2(abs(s.x), s.y), vec2(0.38, 0.0),
                                          vec2(0.38, -0.3)) - 0.12;
    float hole = min(sdCircle(q - vec2(0.0, -0.24), 0.13),
                     sdSegment(q, vec2(0.0, -0.24), vec2(0.0, -0.54)) - 0.06);
    return max(min(body, shackle), -hole);
  }
  if (shape == 14) {  // speaker on
    vec2 w = vec2(q.y, q.x - 0.1);
    float waves = min(sdArc(w, vec2(0.7071, 0.7071), 0.38, 0.075),
                      sdArc(w, vec2(0.7071, 0.7071), 0.7, 0.075));
    return min(speakerBody(q - vec2(-0.12, 0.0)), waves);
  }
  if (shape == 15) {  // speaker off
    vec2 c = q - vec2(0.58, 0.0);
    float cross = min(sdSegment(c, vec2(-0.26, -0.26), vec2(0.26, 0.26)),
                      sdSegment(c, vec2(-0.26, 0.26), vec2(0.26, -0.26))) - 0.085;
    return min(speakerBody(q - vec2(-0.2, 0.0)), cross);
  }
  if (shape == 16) {  // trophy
    float cup = sdRoundBox4(q - vec2(0.0, 0.27), vec2(0.54, 0.55), vec4(0.04, 0.54, 0.04, 0.54));
    float handles = abs(length(vec2(abs(q.x) - 0.52, q.y - 0.48)) - 0.2) - 0.075;
    handles = max(handles, 0.54 - abs(q.x));
    float stem = sdBox(q - vec2(0.0, -0.3), vec2(0.1, 0.26));
    float foot = sdRoundBox(q - vec2(0.0, -0.7), vec2(0.42, 0.14), 0.05);
    return min(smin(cup, stem, 0.06), min(handles, foot));
  }
  if (shape == 17) {  // person
    float head = sdCircle(q - vec2(0.0, 0.44), 0.32);
    float body = sdRoundBox(q - vec2(0.0, -0.52), vec2(0.64, 0.44), 0.38);
    body = max(body, -(q.y + 0.9));
    return min(head, body);
  }
  if (shape == 18) {  // check
    float d = min(sdSegment(q, vec2(-0.62, 0.02), vec2(-0.18, -0.44)),
                  sdSegment(q, vec2(-0.18, -0.44), vec2(0.66, 0.5)));
    return d - 0.13;
  }
  if (shape == 19) {  // close
    float d = min(sdSegment(q, vec2(-0.56, -0.56), vec2(0.56, 0.56)),
                  sdSegment(q, vec2(-0.56, 0.56), vec2(0.56, -0.56)));
    return d - 0.13;
  }
  if (shape == 20) {  // restart: an open circle running anticlockwise into an arrow head
    const float radius = 0.56;
    const float gapAngle = 1.05;  // direction of the gap's middle, from +x
    const float gapHalf = 0.6;
    // sdArc is symmetric about +y: turn the arc's middle (opposite the gap) onto +y.
    vec2 p = rotate(q, 0.5 * PI - (gapAngle + PI));
    float arc = sdArc(p, vec2(sin(PI - gapHalf), cos(PI - gapHalf)), radius, 0.12);
    float endAngle = gapAngle - gapHalf;
    vec2 end = radius * vec2(cos(endAngle), sin(endAngle));
    vec2 along = vec2(-sin(endAngle), cos(endAngle));
    vec2 outward = vec2(cos(endAngle), sin(endAngle));
    float head = sdTriangle(q, end + outward * 0.3, end + along * 0.42, end - outward * 0.3) - 0.02;
    return min(arc, head);
  }
  if (shape == 21) {  // heart
    return sdHeart(vec2(q.x, q.y + 0.92) * 0.6) / 0.6;
  }
  if (shape == 22) {  // coin: a disc with a groove near its rim
    float disc = sdCircle(q, 0.92);
    float groove = abs(length(q) - 0.7) - 0.05;
    return max(disc, -groove);
  }
  return sdBox(q, vec2(1.0));
}
#endif

#if SHAPES == 0
float shapeDistance(int shape, vec2 p, vec2 h) {
  if (shape == 2) return sdEllipse(p, h);
  return shape == 1 ? sdRoundBox(p, h, clamp(v_params.y, 0.0, min(h.x, h.y))) : sdBox(p, h);
}
#elif SHAPES >= 2
float shapeDistance(int shape, vec2 p, vec2 h) {
  float s = min(h.x, h.y);
  if (shape == 0) return sdBox(p, h);
  if (shape == 1) return sdRoundBox(p, h, clamp(v_params.y, 0.0, s));
  if (shape == 2) return sdEllipse(p, h);
  if (shape == 3) {
    float t = v_params.w > 0.0 ? v_params.w : 0.25 * s;
    return abs(sdEllipse(p, h) + 0.5 * t) - 0.5 * t;
  }
  if (shape == 4) return sdTriangle(p, vec2(-h.x, -h.y), vec2(h.x, -h.y), vec2(0.0, h.y));
  if (shape == 5) {
    float head = min(h.x, h.y * 1.1);
    float shaft = sdBox(p - vec2(-head * 0.5, 0.0), vec2(h.x - head * 0.5, h.y * 0.38));
    float tip = sdTriangle(p, vec2(h.x - head, -h.y), vec2(h.x, 0.0), vec2(h.x - head, h.y));
    return min(shaft, tip);
  }
  if (shape == 6) return sdStar5((p + vec2(0.0, 0.09 * s)) / s, 0.98, 0.45) * s;
#if WITH_ICONS
  return icon(shape, p / s) * s;
#else
  return sdBox(p, h);
#endif
}
#endif

#if WITH_FILL
// Fraction of the pixel that the image fill keeps.
float fillCoverage(vec2 p, vec2 h) {
  int method = int(v_fill.x + 0.5);
  float amount = v_fill.y;
  if (method == 0 || amount >= 1.0) return 1.0;
  if (amount <= 0.0) return 0.0;
  int origin = int(v_fill.z + 0.5);
  vec2 uv = p / h * 0.5 + 0.5;
  if (method == 1 || method == 2) {
    float t = method == 1 ? uv.x : uv.y;
    if (origin == 1) t = 1.0 - t;
    return clamp((amount - t) / max(fwidth(t), 1e-5) + 0.5, 0.0, 1.0);
  }
  vec2 c = uv * 2.0 - 1.0;
  float start = origin == 0 ? -0.5 * PI : origin == 1 ? 0.0 : origin == 2 ? 0.5 * PI : PI;
  float a = atan(c.y, c.x);
  float rel = v_fill.w > 0.5 ? start - a : a - start;
  rel = mod(rel, 2.0 * PI) / (2.0 * PI);
  float arcLength = 2.0 * PI * length(p);
  float edge = min(amount - rel, rel) * arcLength;
  return clamp(edge / max(length(fwidth(p)), 1e-5) + 0.5, 0.0, 1.0);
}
#else
float fillCoverage(vec2 p, vec2 h) { return 1.0; }
#endif

void main() {
  if (v_clip.z > 0.0) {
    vec2 f = gl_FragCoord.xy;
    if (f.x < v_clip.x || f.y < v_clip.y || f.x > v_clip.x + v_clip.z || f.y > v_clip.y + v_clip.w)
      discard;
  }
  int shape = int(v_params.x + 0.5);
#if WITH_OUTLINE
  float outline = v_params.z;
#else
  const float outline = 0.0;
#endif
  float d;
  float bias;  // where the anti-aliased band sits: inside the edge for shapes that fill the quad
#if SHAPES == 0
  d = shapeDistance(shape, v_local, v_half);
  bias = 0.0;
#elif SHAPES == 1
  {
#else
  if (shape == 7) {
#endif
#if SHAPES != 0
    vec2 uv01 = v_local / v_half * 0.5 + 0.5;
    vec2 uv = vec2(mix(v_uv.x, v_uv.z, uv01.x), mix(v_uv.w, v_uv.y, uv01.y));
    float texel = texture(u_atlas, uv).r;
    float unitsPerTexel = 2.0 * v_half.x / max((v_uv.z - v_uv.x) * u_atlasSize, 1e-5);
    d = -(texel * 255.0 - 128.0) / u_pixelDistScale * unitsPerTexel;
    // Text outlines grow outwards so thin strokes keep their fill.
    d -= outline;
    bias = 0.5;
  }
#endif
#if SHAPES >= 2
  else {
    d = shapeDistance(shape, v_local, v_half);
    bias = shape >= 8 || shape == 6 ? 0.5 : 0.0;
  }
#endif
  float aa = max(fwidth(d), 1e-5);
  float coverage = clamp(bias - d / aa, 0.0, 1.0) * fillCoverage(v_local, v_half);
  vec4 color = v_color;
#if WITH_OUTLINE
  if (outline > 0.0) {
    float inner = clamp((d + outline) / aa + 0.5, 0.0, 1.0);
    color = mix(v_color, v_outlineColor, inner);
  }
#endif
  float alpha = color.a * coverage;
  if (alpha < 0.002) discard;
  o_color = vec4(color.rgb, alpha);
}
)";

}  // namespace sg::shaders
