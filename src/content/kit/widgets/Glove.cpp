/*
 * Paints a gloved hand from blots and adds it as an image that is held by its fingertip. The
 * shapes are drawn within -1 to 1, and the picture stacks them from the shadow at the back to the
 * cuff in front.
 */
#include "content/kit/widgets/Glove.h"

#include "content/kit/widgets/BlotSilhouette.h"
#include "content/kit/widgets/Labels.h"

namespace vow {
namespace {

// Follows from the long finger in Glove. It is centred on x = -0.22 and ends at 0.73 + 0.15 =
// 0.88, which is 0.39 and 0.94 as shares of the rectangle; this point lies just inside the tip.
// Change both together.
constexpr Vec2 kFingertip{0.39f, 0.92f};  ///< In the glove's rectangle.

Picture Glove() {
  const Silhouette hand = SilhouetteOf([] {
    Blot glove =
        Blot::Box({0.11f, -0.27f}, {0.48f, 0.38f}, 0.3f).With(EvenLine({{-0.22f, 0.73f}, {-0.22f, -0.1f}}, 0.15f));
    for (const Vec2& knuckle : {Vec2(0.05f, 0.2f), Vec2(0.28f, 0.14f), Vec2(0.48f, 0.04f)}) {
      glove = glove.With(EvenLine({knuckle, {knuckle.x, -0.2f}}, 0.13f));
    }
    return glove.With(EvenLine({{-0.62f, -0.04f}, {-0.26f, -0.44f}}, 0.14f), 0.04f);
  });
  const Silhouette creases = SilhouetteOf([] {
    return EvenLine({{-0.07f, 0.27f}, {-0.07f, 0.02f}}, 0.024f)
        .With(EvenLine({{0.17f, 0.22f}, {0.17f, -0.01f}}, 0.024f))
        .With(EvenLine({{0.39f, 0.15f}, {0.39f, -0.06f}}, 0.024f));
  });
  const Silhouette cuff = SilhouetteOf([] { return Blot::Box({0.11f, -0.74f}, {0.4f, 0.12f}, 0.1f); });
  // The hand made slightly larger. Painted under the hand itself, it shows only as an ink outline.
  const Silhouette handEdge{hand.distance, 0.06f};
  return {{.source = handEdge, .color = style::kShadow.WithAlpha(0.25f), .offset = {4, -14}},
          {.source = handEdge, .color = style::kInk},
          {.source = hand, .bottom = Color(0xEBDDF7)},
          {.source = creases, .color = style::kInk},
          {.source = Silhouette{cuff.distance, 0.06f}, .color = style::kInk},
          {.source = cuff, .color = hue::kPink.top}};
}

}  // namespace

Object& AddGlove(Object& parent) {
  Object& hand = AddImage(parent, "hand", Glove(), {.size = Vec2(kGloveSize), .pivot = kFingertip}).GetObject();
  // The turn goes about the pivot, so the fingertip stays where it was.
  hand.SetLocalEuler({0, 0, 22});
  return hand;
}

}  // namespace vow
