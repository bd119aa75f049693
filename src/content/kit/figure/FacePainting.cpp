/*
 * Paints a face as three separate bitmaps: cheeks with the brows, eyes, and mouth. MakeupOf
 * reduces a Person to what the paint depends on, and each Paint function then makes a Painter over
 * its own area and fills shapes from back to front, so the order of the fills decides what covers
 * what. The eye and mouth painters only borrow the Painter and the makeup for the length of one
 * call, and nothing is kept between calls.
 */
#include "content/kit/figure/FacePainting.h"

#include "content/kit/painting/Painter.h"

namespace vow {
namespace {

constexpr Color kInk = 0x35202B, kThroat = 0x6E1B33, kTongue = 0xFF7E8E, kTear = 0x8FDCFF;
// The centre of the eye on the +x side; EyePainter::At mirrors it for the other.
constexpr Vec2 kEyeCentre{0.39f, -0.11f};
constexpr Vec2 kMouthCentre{0, -0.52f};

// Multiplies, then adds, then caps each channel at 1: a channel of 0.8 with factor 1.35 and add
// 0.08 comes to 1.16 and is cut to 1. Alpha is not carried over.
Color Scaled(Color color, float factor, float add = 0) {
  const Vec3 rgb = glm::min(color.Rgb() * factor + add, 1.f);
  return {rgb.r, rgb.g, rgb.b};
}

/// Paints one eye. Its shapes are given from the eye's centre, with +x toward the ear, at the usual size.
Painter PainterFor(glm::ivec2 fineSize, const Rect& area, Detail detail) {
  // Coarser detail halves the pixels but keeps the area, so shapes need no change. The size passed
  // in must have the area's proportions, or circles come out as ovals: the mouth's 0.72 by 0.48 on
  // 144 by 96 gives 200 pixels a unit both ways.
  const glm::ivec2 size = detail == Detail::Fine ? fineSize : fineSize / 2;
  return {size.x, size.y, area};
}

struct EyePainter {
  Painter& painter;
  const Makeup& makeup;
  const Expression& expression;
  // Either -1 or 1, and multiplied into x to mirror the eye.
  float side;

  // Eye size scales the offset but not the centre, so larger eyes grow in place. With side -1 and
  // size 1.1, At(0.1, 0) is x = -(0.39 + 0.11) = -0.5, y = -0.11.
  Vec2 At(float x, float y) const { return Vec2(side, 1) * (kEyeCentre + Vec2(x, y) * makeup.eyeSize); }
  // Only the points pass through At; the widths stay the same at every eye size.
  void Stroke(Vec2 from, Vec2 pull, Vec2 to, Vec3 widths) const {
    painter.Fill(Blot::Stroke(At(from.x, from.y), At(pull.x, pull.y), At(to.x, to.y), widths), kInk);
  }

  // A pull above the ends arches the line upward, as for Happy, and one below them makes it sag,
  // as for Shut. The lash starts a fifth of the way from ends to pull, to stay near the line: for
  // Shut at -0.03 - 0.2 * 0.16 = -0.062.
  void Closed(float ends, float pull) const {
    Stroke({-0.17, ends}, {0, pull}, {0.19, ends}, {0.018, 0.032, 0.02});
    if (makeup.lashes)
      Stroke({0.15, Lerp(ends, pull, 0.2f)}, {0.22, ends + 0.01f}, {0.28, ends + 0.07f}, {0.02, 0.015, 0.004});
  }

  /// What the lids leave of an eyeball that reaches `height` above its centre.
  Blot Opening(Blot ball, float height) const {
    const Vec2 centre = At(0, 0);
    // With lid 0 the edge is at 1.1 heights, just clear of the ball; with lid 1 it is at -0.5,
    // which still leaves a slit above the bottom edge at -0.82. Multiplying slope by side makes a
    // positive slope raise the end toward the ear on both eyes.
    const float top = centre.y + height * (1.1f - expression.lid * 1.6f), slope = expression.slope * side;
    const float bottom = centre.y - height * 0.82f;
    return ball.Below([=](float x) { return top + (slope - (x - centre.x) * 0.7f) * (x - centre.x); }, 0.03f)
        .Above([=](float x) { return bottom + (x - centre.x) * (x - centre.x) * 0.5f; }, 0.06f);
  }

  // Lids and gaze work here as in Open, but there is no iris, so gaze moves the glints alone. The
  // height of 0.36 is more than the turned oval's reach of about 0.28, so a raised lid doesn't
  // trim it.
  void Alien() const {
    const Vec2 centre = At(0.04f, 0);
    const Blot eye = Opening(Blot::Oval(centre, {0.35, 0.235}).Turned(side * 35, centre), 0.36f);
    painter.Shade(eye, [](Vec2 at) { return Lerp(Color(0x1C1238), Color(0x7A48D8), SmoothStep(-0.05f, -0.4f, at.y)); });
    const Vec2 glint = At(0, 0) + expression.gaze * 0.05f;
    painter.Fill(
        Blot::Disc(glint + Vec2(0.05, 0.06), 0.075f).With(Blot::Disc(glint - Vec2(0.1, 0.07), 0.035f)).Within(eye),
        kWhite);
  }

  void Open() const {
    const bool wide = expression.eyes == Eye::Wide, teary = expression.eyes == Eye::Teary;
    const float size = makeup.eyeSize, line = makeup.lashes ? 0.052f : 0.034f;
    const Vec2 radii = Vec2(0.205, 0.235) * size * (wide ? 1.08f : 1);
    const Blot eye = Opening(Blot::Oval(At(0, 0), radii), radii.y);
    if (makeup.lashes) painter.Fill(eye.Moved({side * 0.02f, 0.06f}), Color(0xD9707F, 0.3f), 0.04f);
    // The outline is the eye's own shape in ink, shifted and grown, of which the eyeball painted
    // later leaves just the rim. The second copy gives a rim of 0.012 + 0.011 = 0.023 above but
    // 0.001 below; the first thickens the top to about 0.056 with lashes, 0.038 without.
    painter.Fill(eye.Moved({side * line * 0.35f, line}).Grown(0.004f), kInk)
        .Fill(eye.Moved({0, 0.011f}).Grown(0.012f), kInk);
    if (makeup.lashes) {
      // Keeps the lashes on the moving lid: lid 0.5 with slope 0 lowers them by 0.1, and a
      // positive slope lifts them as it lifts the lid's outer end.
      const float drop = expression.lid * 0.2f - expression.slope * 0.1f;
      Stroke({0.16, 0.09f - drop}, {0.25, 0.09f - drop}, {0.305, 0.175f - drop}, {0.032, 0.02, 0.004});
      Stroke({0.12, 0.17f - drop}, {0.2, 0.19f - drop}, {0.235, 0.27f - drop}, {0.026, 0.016, 0.003});
    }
    // The small offset is mirrored, toward the nose, but gaze is added after At, so both eyes turn
    // the same way.
    const Vec2 centre = At(-0.016f, 0.004f) + expression.gaze * 0.06f;
    // Wide eyes get a smaller iris in a larger opening, which bares white all round it.
    const Vec2 iris = Vec2(0.162, 0.192) * size * (wide ? 0.55f : 1);
    const Color own = makeup.features.iris, dark = Scaled(own, 0.5f), light = Scaled(own, 1.35f, 0.08f);
    painter.Shade(eye, [&](Vec2 at) {
      // Distance in iris radii, so 1 is the iris's edge. The pupil reaches to about 0.5, the rim
      // darkens from 0.8, and white takes over around 1; white is mixed in last because it must
      // replace everything outside the iris.
      const Vec2 place = (at - centre) / iris;
      const float out = glm::length(place);
      Color color =
          Lerp(Lerp(dark, light, SmoothStep(0.5f, -0.8f, place.y)), Scaled(own, 0.3f), SmoothStep(0.8f, 0.97f, out));
      color = Lerp(Color(0x1E1220), color, SmoothStep(0.5f, 0.57f, glm::length(place - Vec2(0, 0.04))));
      color = Lerp(color, kWhite, SmoothStep(0.98f, 1.02f, out));
      return color;
    });
    // The eye minus itself moved down leaves a strip 0.05 deep under the upper lid, as its shadow.
    // The glints come later so that it doesn't dull them.
    painter.Fill(eye.Without(eye.Moved({0, -0.05})), Color(0x3A2860, 0.28f), 0.012f);
    if (teary) painter.Fill(Blot::Oval(At(0, -0.18f), {0.21, 0.065}), kTear.WithAlpha(0.85f), 0.01f);
    const float glint = iris.x * (teary ? 0.44f : 0.32f);
    // The glint sinks with the lid to stay in the opening: at lid 0.5 its height falls from 0.36
    // to 0.01 iris radii.
    painter.Fill(Blot::Disc(centre + iris * Vec2(0.34f, 0.36f - expression.lid * 0.7f), glint).Within(eye), kWhite);
    painter.Fill(Blot::Disc(centre - iris * 0.4f, glint * 0.45f).Within(eye), kWhite.WithAlpha(0.9f));
    if (teary) {
      // The tear isn't clipped to the eye. At the largest eye size, 1.1, it ends at -0.11 - 0.33 -
      // 0.045 = -0.485, just inside the eye area's lower edge of -0.5; a longer one would be cut
      // off.
      painter.Fill(Blot::Line({{At(0.15f, -0.2f), 0.012}, {At(0.17f, -0.3f), 0.045}}), kTear);
      painter.Fill(Blot::Disc(At(0.16f, -0.29f), 0.013f), kWhite);
    }
  }

  void Paint() const {
    // A wink closes just the eye on the -x side and overrides whatever the expression asks of it.
    switch (expression.wink && side < 0 ? Eye::Happy : expression.eyes) {
      case Eye::Shut:
        return Closed(-0.03f, -0.19f);
      case Eye::Happy:
        return Closed(-0.05f, 0.19f);
      case Eye::Squeezed:
        Stroke({-0.16, -0.03}, {0, 0.06}, {0.17, 0.1}, {0.028, 0.028, 0.018});
        return Stroke({-0.16, -0.03}, {0, -0.05}, {0.18, -0.13}, {0.028, 0.026, 0.016});
      case Eye::Hearts: {
        const Blot heart = Blot::Heart(At(0, 0.02f), 0.25f);
        painter.Fill(heart.Grown(0.016f), 0xB81848)
            .Fill(heart, 0xFF3D77)
            .Fill(Blot::Disc(At(0, 0) + 0.11f, 0.045f), kWhite);
        return;
      }
      case Eye::Dizzy: {
        std::vector<Vec3> spiral;
        // The last step, 33, lies 33 * 0.0058 = 0.191 from the centre; with the line's 0.019 that
        // makes 0.21, the radius of the white disc. Change the step count, spacing or disc
        // together. At mirrors the spiral, so the two eyes wind opposite ways.
        for (float step = 0; step < 34; ++step) {
          spiral.emplace_back(At(std::cos(step * 0.45f) * step * 0.0058f, std::sin(step * 0.45f) * step * 0.0058f),
                              0.019f);
        }
        painter.Fill(Blot::Disc(At(0, 0), 0.21f * makeup.eyeSize), kWhite).Fill(Blot::Line(spiral), kInk);
        return;
      }
      default:
        // Species matters only here: an alien shares the closed and symbolic eyes, and looks the
        // same for Wide and Teary as for a plain open eye.
        return makeup.features.species == Species::Alien ? Alien() : Open();
    }
  }
};

/// Its shapes are given from the middle of the mouth.
struct MouthPainter {
  Painter& painter;
  const Features& features;

  Color Lips() const { return features.lipstick.value_or(0x7A2C32); }

  void Line(Vec2 from, Vec2 pull, Vec2 to) const {
    // Lipstick draws a full lip at 84% of the length, then a thin darker line over it for the
    // parting, which sticks out at both corners.
    if (features.lipstick) {
      painter.Fill(Blot::Stroke(from * 0.84f, pull - Vec2(0, 0.02), to * 0.84f, {0.008, 0.04, 0.008}), Lips());
      painter.Fill(Blot::Stroke(from, pull, to, Vec3(0.011f)), Scaled(Lips(), 0.62f));
    } else {
      painter.Fill(Blot::Stroke(from, pull, to, {0.012, 0.02, 0.012}), Lips());
    }
  }

  /// `teeth` is how far down the upper row shows.
  void Gape(const Blot& hole, float teeth, float bend = 1.2f) const {
    painter.Fill(hole.Grown(features.lipstick ? 0.024f : 0.009f), Lips()).Fill(hole, kThroat);
    // The tongue is placed and sized from the hole's bounds, so a caller that changes them changes
    // the tongue.
    const Vec2 size = hole.bounds.Size();
    painter.Fill(
        Blot::Oval({0, hole.bounds.min.y + 0.015f}, {size.x * 0.33f, std::min(size.y * 0.3f, 0.09f)}).Within(hole),
        kTongue);
    // The lower edge of the teeth is at -teeth in the middle and curves up toward the corners, or
    // down when bend is negative, as in Wail. Zero means no teeth.
    if (teeth > 0) painter.Fill(hole.Above([=](float x) { return x * x * bend - teeth; }), kWhite);
  }

  void Smiling(float width, float depth, float teeth) const {
    Blot hole =
        Blot::Oval({0, 0.045}, {width, depth + 0.015f}).Below([](float x) { return x * x * 1.25f - 0.005f; }, 0.03f);
    // The cutting curve is highest at the widest mouth's corner, 0.26 * 0.26 * 1.25 - 0.005 =
    // 0.08, so a top of 0.1 loses nothing and keeps the uncut oval's height out of the tongue's
    // size.
    hole.bounds.max.y = 0.1f;
    Gape(hole, teeth);
    Fangs(0);
  }

  void Fangs(float top) const {
    if (features.species != Species::Vampire) return;
    const Blot fang = Blot::Polygon({{0.07, top}, {0.165, top + 0.02f}, {0.12, top - 0.14f}});
    // The dark rim sets each white fang off from white teeth behind it.
    for (const Blot& each : {fang, fang.Flipped()}) painter.Fill(each.Grown(0.008f), kThroat).Fill(each, kWhite);
  }

  void Paint(Mouth mouth) const {
    switch (mouth) {
      case Mouth::Laugh:
        return Smiling(0.21f, 0.25f, 0.056f);
      case Mouth::Grin:
        return Smiling(0.26f, 0.2f, 0.062f);
      case Mouth::Ah:
        return Smiling(0.155f, 0.215f, 0.042f);
      case Mouth::Eh:
        return Smiling(0.185f, 0.135f, 0.04f);
      case Mouth::Oh:
        return Gape(Blot::Oval({0, -0.075}, {0.09, 0.115}), 0);
      case Mouth::Oo:
        return Gape(Blot::Oval({0, -0.05}, {0.058, 0.062}), 0);
      case Mouth::Wail:
        return Gape(Blot::Line({{-0.12, -0.14, 0.085}, {0, -0.08, 0.125}, {0.12, -0.14, 0.085}}), 0.005f, -1.8f);
      case Mouth::Grimace: {
        const Blot teeth = Blot::Stroke({-0.16, -0.085}, {0, -0.02}, {0.16, -0.085}, {0.062, 0.055, 0.062});
        painter.Fill(teeth.Grown(features.lipstick ? 0.024f : 0.014f), Lips()).Fill(teeth, kWhite);
        painter.Fill(Blot::Stroke({-0.2, -0.095}, {0, -0.01}, {0.2, -0.095}, Vec3(0.006f)), 0xB898A8);
        return;
      }
      case Mouth::Kiss: {
        const Color lips = features.lipstick.value_or(0xE06A70);
        painter.Fill(Blot::Heart({0, -0.05}, 0.085f).With(Blot::Oval({0, -0.085}, {0.075, 0.05}), 0.02f), lips);
        painter.Fill(Blot::Oval({0, -0.055}, {0.04, 0.013}), kThroat);
        return;
      }
      case Mouth::Wobble:
        // Both halves start at (0, -0.07), so they meet in the middle without a gap.
        for (float half : {-1.f, 1.f}) {
          painter.Fill(Blot::Stroke({0, -0.07}, {half * 0.03f, -0.07}, {half * 0.06f, -0.04}, Vec3(0.017f)), Lips());
          painter.Fill(
              Blot::Stroke({half * 0.06f, -0.04}, {half * 0.11f, 0}, {half * 0.17f, -0.09}, {0.017, 0.017, 0.012}),
              Lips());
        }
        return;
      case Mouth::Frown:
        return Line({-0.16, -0.11}, {0, 0.01}, {0.16, -0.11});
      case Mouth::Flat:
        return Line({-0.13, -0.06}, {0, -0.065}, {0.13, -0.055});
      case Mouth::Smirk:
        Line({-0.14, -0.04}, {0.08, -0.12}, {0.22, 0.04});
        painter.Fill(Blot::Stroke({0.18, 0.07}, {0.24, 0.06}, {0.26, 0.01}, {0.005, 0.01, 0.005}), Lips());
        return;
      default:
        // The fangs go first so that the line of the lips covers their roots.
        Fangs(-0.04f);
        Line({-0.18, 0.02}, {0, -0.13}, {0.18, 0.02});
    }
  }
};

}  // namespace

Makeup MakeupOf(const Person& person) {
  // Relies on the order of Age: Child and whatever follows it count as young. Young eyes are 1.1
  // whatever the build or jaw. Otherwise old age and a heavy jaw take off 0.08 once, not twice: a
  // man has 0.93 or 0.85, a woman 1.05 or 0.97.
  const bool feminine = RigFor(person.build).feminine, young = person.age >= Age::Child;
  const bool old = person.age == Age::Old;
  return {.features = person.face,
          .brow = Scaled(person.hair.color, old ? 1 : 0.68f),
          .lashes = feminine && person.age != Age::Baby,
          .wrinkles = old,
          .eyeSize = young ? 1.1f : (feminine ? 1.05f : 0.93f) - (old || person.face.jaw == Jaw::Heavy ? 0.08f : 0)};
}

Bitmap PaintCheeks(const Makeup& makeup, const Expression& expression, Detail detail) {
  const Features& features = makeup.features;
  Painter painter = PainterFor({256, 216}, kCheeksArea, detail);
  const auto both = [&](const Blot& blot, Color color, float softness = 0) {
    painter.Fill(blot, color, softness).Fill(blot.Flipped(), color, softness);
  };
  if (features.whiskers == Whiskers::Stubble)
    painter.Fill(Blot::Oval({0, -0.82}, {0.72, 0.42}), Color(0x4A4058, 0.26f), 0.06f);
  // Eye size stands in for build and age: above 0.95 are the young and the feminine, whose sizes
  // are 0.97 to 1.1. Blush then moves the strength from this resting value to 0.8.
  const float rosy = features.species != Species::Human ? 0.08f : makeup.eyeSize > 0.95f ? 0.45f : 0.24f;
  both(Blot::Oval({0.58, -0.44}, Vec2(0.16, 0.095) * (1 + expression.blush * 0.4f)),
       Color(0xFF5F78, Lerp(rosy, 0.8f, expression.blush)), 0.11f);
  if (features.freckles) {
    for (const Vec2& at : {Vec2(0.4, -0.42), Vec2(0.5, -0.47), Vec2(0.58, -0.4)})
      both(Blot::Disc(at, 0.017f), Color(0xA5552C, 0.75f));
  }
  if (features.mask) {
    // Each oval stops 0.02 or so short of the middle; the soft join with its mirror image bridges
    // the nose.
    const Blot half = Blot::Oval({0.44, -0.08}, {0.42, 0.3}).Turned(11, {0.44, -0.08});
    painter.Fill(half.With(half.Flipped(), 0.2f), *features.mask);
  }
  if (makeup.wrinkles) {
    for (float fan : {-0.05f, 0.04f}) {
      both(
          Blot::Stroke({0.65, fan / 2 - 0.15f}, {0.69, fan - 0.15f}, {0.74, fan * 1.6f - 0.16f}, {0.007, 0.008, 0.003}),
          Color(0x9A5A48, 0.6f));
    }
  }
  if (features.species != Species::Alien) {
    // Positive tilt lowers the inner end, raises the outer and flattens the arch; the two middle
    // terms cancel when it is negative. Tilt 0.1 puts the points at 0.18, 0.285 and 0.315, tilt
    // -0.1 at 0.38, 0.365 and 0.195, before any lift.
    const float y = 0.28f + expression.browLift, tilt = expression.browTilt;
    const float width = (makeup.eyeSize > 0.95f || makeup.lashes ? 0.022f : 0.038f) * features.browWeight;
    both(Blot::Stroke({0.23, y - tilt}, {0.41, y + 0.085f - tilt * 0.4f - std::abs(tilt) * 0.4f},
                      {0.59, y - 0.025f + tilt * 0.6f}, Vec3(1, 1.05, 0.4) * width),
         makeup.brow);
  }
  return painter.ToBitmap();
}

Bitmap PaintEyes(const Makeup& makeup, const Expression& expression, Detail detail) {
  Painter painter = PainterFor({336, 160}, kEyesArea, detail);
  for (float side : {-1.f, 1.f}) EyePainter{painter, makeup, expression, side}.Paint();
  return painter.ToBitmap();
}

Bitmap PaintMouth(const Makeup& makeup, const Expression& expression, Detail detail) {
  // Moves the area rather than the shapes: measured from the mouth's middle it runs from -0.32 to
  // 0.16 in height, and lips must stay within that.
  Painter painter = PainterFor({144, 96}, {kMouthArea.min - kMouthCentre, kMouthArea.max - kMouthCentre}, detail);
  MouthPainter{painter, makeup.features}.Paint(expression.mouth);
  return painter.ToBitmap();
}

}  // namespace vow
