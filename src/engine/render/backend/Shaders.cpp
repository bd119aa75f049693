/*
 * Holds the GLSL for the passes that ShotPainter runs, as strings whose variants are switched by
 * the #define lines given to GlProgram along with them. Mesh shaders light the world into a buffer
 * cleared to transparent, the composite pair lays that over the background, and the quad pair
 * blends flat shapes and pictures on top. Colours are premultiplied by alpha between these passes,
 * to suit the blend function set in ShotPainter's constructor. Attribute locations and uniform
 * names are the contract with the C++ side, so a change here needs its match there.
 */
#include "engine/render/backend/Shaders.h"

namespace vow::shaders {

// Each joint takes three vec4 in `poseRows`, the rows of an affine matrix, and `vector * pose`
// takes the dot product with each row. The joint numbers arrive as fractions of 255, and the added
// .5 guards against truncating to the joint below: 2 / 255 becomes 2.5, then 2, so its rows are 6,
// 7 and 8. `inSkin.z` is the share of the second joint. Normals get a w of 0 to stay clear of the
// translation. The shadow lookup starts .022 out along the normal, which keeps a surface from
// shading itself.
const char* const kMeshVertex = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inFinish;
layout(location = 4) in vec3 inSkin;
layout(location = 5) in vec2 inUv;
uniform mat4 worldToClip, worldToShadow;
uniform vec3 eye;
uniform vec4 poseRows[3 * MAX_JOINTS];
out vec3 normal, toEye;
out vec4 color, finish;
#if defined(TEXTURED) || defined(OVERLAID)
out vec2 uv;
#endif
#ifdef SHADOWED
out vec3 shadowPlace;
#endif

void main() {
#ifdef SKINNED
  ivec2 first = ivec2(inSkin.xy * 255. + .5) * 3;
  mat3x4 pose = mat3x4(mix(poseRows[first.x], poseRows[first.y], inSkin.z),
                       mix(poseRows[first.x + 1], poseRows[first.y + 1], inSkin.z),
                       mix(poseRows[first.x + 2], poseRows[first.y + 2], inSkin.z));
#else
  mat3x4 pose = mat3x4(poseRows[0], poseRows[1], poseRows[2]);
#endif
  vec3 position = inPosition * pose;
  normal = vec4(inNormal, 0) * pose;
  toEye = eye - position;
  color = inColor;
  finish = inFinish;
#if defined(TEXTURED) || defined(OVERLAID)
  uv = inUv;
#endif
#ifdef SHADOWED
  shadowPlace = (worldToShadow * vec4(position + normalize(normal) * .022, 1)).xyz;
#endif
  gl_Position = worldToClip * vec4(position, 1);
})";

const char* const kMeshFragment = R"(
in vec3 normal, toEye;
in vec4 color, finish;
uniform vec3 toSun, sun, sky, ground, rim, hazeColor;
uniform vec3 hazeRamp;   // Start, rise a metre, most.
uniform vec2 alphaRule;  // The alpha written is x times the own, plus y.
out vec4 result;

#if defined(TEXTURED) || defined(OVERLAID)
in vec2 uv;
#endif
#ifdef TEXTURED
uniform sampler2D picture;
#endif

#ifdef OVERLAID
uniform sampler2D overlay0, overlay1, overlay2;
uniform vec4 overlayRects[6];  // For each, scale and offset into its area, then into its source.
vec3 Overlay(vec3 under, sampler2D overlay, vec4 toArea, vec4 toSource) {
  vec2 place = uv * toArea.xy + toArea.zw;
  vec2 inside = step(abs(place - .5), vec2(.5));
  vec4 over = texture(overlay, place * toSource.xy + toSource.zw, -.5) * (finish.w * inside.x * inside.y);
  return under * (1. - over.a) + over.rgb;
}
#endif

#ifdef SHADOWED
in vec3 shadowPlace;
uniform sampler2DShadow shadowMap;
float Sunshine() {
  vec2 texel = 1.5 / vec2(textureSize(shadowMap, 0));
  float sum = 0.;
  for (int tap = 0; tap < 4; ++tap) {
    vec2 offset = vec2[](vec2(-1.3, -.5), vec2(.5, -1.3), vec2(1.3, .5), vec2(-.5, 1.3))[tap];
    sum += .25 * texture(shadowMap, shadowPlace + vec3(offset * texel, -.0008));
  }
  vec3 offCentre = abs(shadowPlace - .5);
  float beyond = smoothstep(.42, .5, max(offCentre.x, max(offCentre.y, offCentre.z)));
  return mix(sum, 1., max(beyond, finish.w * .6));  // Faces stay bright.
}
#else
float Sunshine() { return 1.; }
#endif

void main() {
  vec3 albedo = color.rgb;
  float alpha = color.a, occlusion = finish.x, gloss = finish.y, glow = finish.z;
#ifdef TEXTURED
  vec4 texel = texture(picture, uv, -.3);
  albedo *= texel.rgb / max(texel.a, .004);
  alpha *= texel.a;
#endif
#ifdef OVERLAID
  albedo = Overlay(albedo, overlay0, overlayRects[0], overlayRects[1]);
  albedo = Overlay(albedo, overlay1, overlayRects[2], overlayRects[3]);
  albedo = Overlay(albedo, overlay2, overlayRects[4], overlayRects[5]);
#endif
  vec3 n = normalize(gl_FrontFacing ? normal : -normal);
  float range = length(toEye);
  vec3 view = toEye / range;
  float sunshine = Sunshine();

  float lit = smoothstep(.36, .95, dot(n, toSun) * .5 + .5) * mix(.15, 1., sunshine);
  vec3 shaded = albedo * (mix(ground, sky, n.y * .5 + .5) + sun * lit);
  shaded *= mix(albedo * .22 + .78, vec3(1), lit);  // Shade deepens a colour rather than greying it.
  shaded = mix(shaded, albedo, glow);
  shaded *= mix(albedo * vec3(.62, .46, .56) + .1, vec3(1), occlusion);  // Creases turn plum.
#ifdef SKINNED
  float edge = 1. - max(dot(n, view), 0.);
  edge *= edge;
  shaded += rim * (edge * edge * occlusion * smoothstep(-.6, .5, n.y + n.x * .5));
#endif
  float shine = max(dot(n, normalize(toSun + view)), 0.);
  for (int squaring = 0; squaring < 5; ++squaring) shine *= shine;
  shaded += (albedo + 1.) * (.25 * shine * gloss * sunshine * occlusion);

  shaded = mix(shaded, hazeColor, clamp((range - hazeRamp.x) * hazeRamp.y, 0., hazeRamp.z));
  result = vec4(shaded * alpha, alpha * alphaRule.x + alphaRule.y);
})";

// The shadow map has no colour attachment, and depth is written without the fragment shader's
// help, so there is nothing to compute.
const char* const kDepthFragment = "void main() {}";

// The locations follow the order of kQuadLayout. `shape` and `edge` are flat, so one corner
// decides them for a whole triangle, and all its corners should carry the same values.
const char* const kQuadVertex = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inUvAndLocal;
layout(location = 3) in vec4 inShape;
layout(location = 4) in vec3 inEdge;
uniform mat4 toClip;
out vec4 color, uvAndLocal;
flat out vec4 shape;
flat out vec3 edge;

void main() {
  color = inColor;
  uvAndLocal = inUvAndLocal;
  shape = inShape;
  edge = inEdge;
  gl_Position = toClip * inPosition;
})";

// `depth` is the distance inward from the edge of a rounded box with half extents `shape.xy` and
// corner radius `shape.z`. For 50 by 20 with radius 8, the centre gives 8 + 12 = 20. A `shape.w`
// above 0 keeps only a rim that wide: with 3, the centre becomes 3 - 20 = -17 and is left out. An
// `edge.y` above 0 treats the texture's alpha as a field cut at that value. Cover is called
// outside any branch because derivatives are undefined within one, and its 1e-4 keeps the
// smoothstep's limits apart.
const char* const kQuadFragment = R"(
in vec4 color, uvAndLocal;
flat in vec4 shape;
flat in vec3 edge;
uniform sampler2D picture;
out vec4 result;

// How much of this pixel lies where `depth` is above 0.
float Cover(float depth, float softness) {
  float blur = softness + .7 * length(vec2(dFdx(depth), dFdy(depth))) + 1e-4;
  return smoothstep(-blur, blur, depth);
}

void main() {
  bool isField = edge.y > 0.;
#ifdef TEXTURED
  vec4 texel = texture(picture, uvAndLocal.xy, -.5);
  float field = Cover(texel.a - edge.y, edge.x);
  texel = isField ? vec4(field) : mix(vec4(1), texel, edge.z);
#else
  vec4 texel = vec4(1);
#endif

  vec2 corner = abs(uvAndLocal.zw) - shape.xy + shape.z;
  float depth = shape.z - length(max(corner, 0.)) - min(max(corner.x, corner.y), 0.);
  if (shape.w > 0.) depth = min(depth, shape.w - depth);
  float box = Cover(depth, isField ? 0. : edge.x);
  result = color * texel * (shape.x > 0. ? box : 1.);
})";

// Needs no vertex buffer: as a strip, vertices 0 to 3 get the uv (0,0), (1,0), (0,1) and (1,1),
// which fills the viewport.
const char* const kCompositeVertex = R"(
out vec2 uv;

void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2. - 1., 0, 1);
})";

// Texels are fetched by pixel position, so `world` must match the target in size. At a vertical
// edge with a brightness step of 1, `across` is (1, 0) and `along` about (0, .32), so the pixel
// becomes nearly the even mean of itself and its neighbours above and below. Alpha counts towards
// brightness so that outlines against the empty background are found too. The .02 avoids dividing
// by 0 in flat areas.
const char* const kCompositeFragment = R"(
in vec2 uv;
uniform sampler2D world;
uniform vec4 backgroundTop, backgroundBottom;
out vec4 result;

void main() {
  ivec2 here = ivec2(gl_FragCoord.xy);
  vec4 seen = texelFetch(world, here, 0);
#ifdef SMOOTH_EDGES
  // Finds which way an edge runs through this pixel, and blurs along it but not across. It reads whole texels,
  // because a filtered read costs a software renderer several times as much.
  ivec2 low = max(here - 1, 0), high = min(here + 1, textureSize(world, 0) - 1);
  vec4 left = texelFetch(world, ivec2(low.x, here.y), 0), right = texelFetch(world, ivec2(high.x, here.y), 0);
  vec4 below = texelFetch(world, ivec2(here.x, low.y), 0), above = texelFetch(world, ivec2(here.x, high.y), 0);
  const vec4 kBrightness = vec4(.3, .55, .15, -.9);
  vec2 across = abs(vec2(dot(right - left, kBrightness), dot(above - below, kBrightness)));
  vec2 along = across.yx * (.33 / (across.x + across.y + .02));
  seen += (left + right - 2. * seen) * along.x + (below + above - 2. * seen) * along.y;
#endif
  result = seen + mix(backgroundBottom, backgroundTop, uv.y) * (1. - seen.a);
})";

}  // namespace vow::shaders
