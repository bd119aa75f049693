/*
 * Draws a head whose face is three pictures laid over the skin: cheeks, eyes and mouth. On Submit
 * the current expression is put on top of the features' resting one, and Painted rounds it to
 * steps and finds or makes a picture for each layer. PaintAhead starts the blink and the talking
 * mouths in the background when the level of detail changes.
 */
#include "content/kit/figure/Face.h"

#include <fmt/format.h>

#include <bit>

#include "content/kit/figure/shapes/FigureShapes.h"
#include "content/kit/modelling/Model.h"
#include "engine/base/Parallel.h"
#include "engine/render/DrawList.h"

namespace vow {
namespace {

constexpr float kShutLid = 0.75f;
// Past this many pictures a face drops them all and starts again.
constexpr std::size_t kMostKept = 96;
constexpr float kFarAway = 26;  ///< From the eye, in head radii.

// Numbers are added and clamped; eyes and mouth fall back to the resting ones when the change
// leaves them Open or Own.
Expression OnTopOf(const Expression& rest, const Expression& change) {
  Expression sum = change;
  sum.lid = std::clamp(rest.lid + change.lid, 0.f, 0.6f);
  sum.slope = std::clamp(rest.slope + change.slope, -0.4f, 0.4f);
  sum.browTilt = std::clamp(rest.browTilt + change.browTilt, -0.12f, 0.12f);
  sum.browLift = std::clamp(rest.browLift + change.browLift, -0.09f, 0.12f);
  sum.gaze = glm::clamp(rest.gaze + change.gaze, -1.f, 1.f);
  sum.blush = Clamp01(rest.blush + change.blush);
  sum.wink = change.wink || rest.wink;
  if (change.eyes == Eye::Open) sum.eyes = rest.eyes;
  if (sum.eyes == Eye::Wide) sum.lid = 0;
  // Tests `change.lid` because `sum.lid` is capped at 0.6 and could never reach 0.75. A resting
  // lid of 0.4 plus a change of 0.4 is thus heavy, not shut. Happy, Hearts and the like keep their
  // shape through a blink.
  if (change.lid >= kShutLid && (sum.eyes == Eye::Open || sum.eyes == Eye::Wide || sum.eyes == Eye::Teary)) {
    sum.eyes = Eye::Shut;
  }
  if (change.mouth == Mouth::Own) sum.mouth = rest.mouth;
  return sum;
}

/// Leaves out what cannot be made out from afar. A crowd would otherwise paint and keep dozens of cheeks.
Expression FromAfar(Expression expression) {
  constexpr float kBrowStep = 0.09f;
  // A tilt of 0.04 becomes 0 and 0.05 becomes 0.09.
  expression.browTilt = std::round(expression.browTilt / kBrowStep) * kBrowStep;
  expression.browLift = expression.blush = 0;
  return expression;
}

std::uint32_t Packed(const std::optional<Color>& color) {
  return color ? std::bit_cast<std::uint32_t>(ToTexel(*color)) : 0;
}

Rect InUv(const Rect& area) { return {area.min * 0.5f + 0.5f, area.max * 0.5f + 0.5f}; }

}  // namespace

Face::Face(const Person& person) : makeup_(MakeupOf(person)) {
  const Features& face = person.face;
  mesh = Model(fmt::format("head {} {} {} {}", int(face.species), int(face.jaw), int(face.nose), int(face.whiskers)),
               [face] { return HeadShape(face.species, face.jaw, face.nose, face.whiskers); });
  // Skin must stay first, as Submit lays the overlays on material 0.
  materials = {{.color = person.skin}, {.color = person.hair.color}};
}

Texture Face::Painted(Layer layer, const Expression& wanted, Detail detail) const {
  // Only what this layer shows goes into its key, and in steps, so that a few pictures serve every expression.
  std::uint64_t key = (layer + 1) * 2 + int(detail);
  // Appends one byte to the key and returns the rounded value. What is painted must be that value,
  // or the picture would depend on which expression asked first. A tilt of -0.06 in steps of 0.03
  // is -2, stored as 254. Eyes take six bytes above a small prefix, so 64 bits suffice; eight
  // would push the prefix out.
  const auto step = [&](float value, float size) {
    const float steps = std::round(value / size);
    key = key << 8 | std::uint8_t(int(steps));
    return steps * size;
  };
  const auto choice = [&](auto value) { return decltype(value)(step(float(int(value)), 1)); };
  Expression shown;
  if (layer == kCheeks) {
    shown.browTilt = step(wanted.browTilt, 0.03f);
    shown.browLift = step(wanted.browLift, 0.03f);
    shown.blush = step(wanted.blush, 0.5f);
  } else if (layer == kMouth) {
    shown.mouth = choice(wanted.mouth);
  } else {
    shown.eyes = choice(wanted.eyes);
    shown.wink = choice(wanted.wink);
    // The other eyes ignore lid, slope and gaze, so these stay out of the key and one picture
    // serves them all.
    if (wanted.eyes == Eye::Open || wanted.eyes == Eye::Wide || wanted.eyes == Eye::Teary) {
      shown.lid = step(wanted.lid, 0.14f);
      shown.slope = step(wanted.slope, 0.15f);
      shown.gaze = {step(wanted.gaze.x, 0.5f), step(wanted.gaze.y, 0.7f)};
    }
  }
  // Must come before the lookup, since clearing would destroy the entry that `texture` refers to.
  if (painted_.size() > kMostKept) painted_.clear();
  Texture& texture = painted_[key];
  if (texture) return texture;

  const Features& face = makeup_.features;
  // The key covers layer, detail and expression; the name adds the features that tell one person's
  // picture from another's.
  const std::string name =
      layer == kMouth  ? fmt::format("mouth {:x} {} {:x}", key, int(face.species), Packed(face.lipstick))
      : layer == kEyes ? fmt::format("eyes {:x} {} {:x} {} {}", key, int(face.species), Packed(face.iris),
                                     makeup_.lashes, makeup_.eyeSize)
                       : fmt::format("cheeks {:x} {} {} {:x} {:x} {} {} {} {} {}", key, int(face.species),
                                     int(face.whiskers), Packed(face.mask), Packed(makeup_.brow), face.freckles,
                                     face.browWeight, makeup_.lashes, makeup_.wrinkles, makeup_.eyeSize);
  // Indexed by Layer, so the order must match: cheeks, eyes, mouth.
  constexpr std::array kPainters{PaintCheeks, PaintEyes, PaintMouth};
  texture = Texture(
      name, [paint = kPainters[layer], makeup = makeup_, shown, detail] { return paint(makeup, shown, detail); });
  return texture;
}

void Face::PaintAhead(Detail detail) const {
  paintedAhead_ = detail;
  std::vector<Texture> soon{Painted(kEyes, {.eyes = Eye::Shut}, detail)};
  for (Mouth mouth : {Mouth::Ah, Mouth::Eh, Mouth::Oo}) soon.push_back(Painted(kMouth, {.mouth = mouth}, detail));
  // Captures copies of the textures, so the work does not depend on this face or its cache.
  RunInBackground([soon] {
    for (const Texture& texture : soon) texture.Texels();
  });
}

void Face::Submit(DrawList& list) const {
  if (!mesh) return;
  // Scales with the figure: at a scale of 0.25 the switch comes at 26 * 0.25 = 6.5.
  const bool far = glm::distance(list.eye, GetObject().Position()) > kFarAway * GetObject().Scale().y;
  const Detail detail = far ? Detail::Coarse : Detail::Fine;
  if (paintedAhead_ != detail) PaintAhead(detail);
  const Expression whole = OnTopOf(makeup_.features.rest, far ? FromAfar(expression_) : expression_);
  shown_ = materials;
  shown_[0].overlays = {Overlay{Painted(kCheeks, whole, detail), InUv(kCheeksArea)},
                        Overlay{Painted(kEyes, whole, detail), InUv(kEyesArea)},
                        Overlay{Painted(kMouth, whole, detail), InUv(kMouthArea)}};
  MeshRenderer::Submit(list);
  // Relies on the base class having just added this mesh at the end of the list. `materials`
  // itself stays without overlays.
  list.meshes.back().materials = shown_;
}

}  // namespace vow
