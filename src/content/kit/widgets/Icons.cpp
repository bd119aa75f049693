/*
 * Builds each icon from blots, simple shapes that are joined, cut, moved and turned about the
 * origin, and gives SilhouetteOf a function that returns the finished blot. Three private helpers
 * hold the forms that several icons share, so a change to one of them shows in every icon that
 * uses it. The order of a chain matters: Without cuts only what was joined before it, which is why
 * holes come last.
 */
#include "content/kit/widgets/Icons.h"

#include "content/kit/widgets/BlotSilhouette.h"

namespace vow::icon {
namespace {

// One width for the tick, the crosses and the chevrons, so that they match in weight.
constexpr float kPen = 0.19f;

Blot Saltire() {
  return EvenLine({{-0.43f, -0.43f}, {0.43f, 0.43f}}, kPen).With(EvenLine({{-0.43f, 0.43f}, {0.43f, -0.43f}}, kPen));
}
Blot Chevron() { return EvenLine({{-0.2f, 0.52f}, {0.3f, 0}, {-0.2f, -0.52f}}, kPen); }
// The tip lies 0.6 of the length ahead of the origin and the back 0.4 behind it: 0.92 runs from
// -0.368 to 0.552. The growth is fixed, so a short wedge comes out relatively plumper.
Blot Wedge(float length) {
  return Blot::Polygon({{-length * 0.4f, -length * 0.58f}, {length * 0.6f, 0}, {-length * 0.4f, length * 0.58f}})
      .Grown(0.13f);
}

}  // namespace

Silhouette Tick() {
  return SilhouetteOf([] { return EvenLine({{-0.55f, -0.03f}, {-0.17f, -0.42f}, {0.56f, 0.42f}}, kPen); });
}

Silhouette Cross() {
  return SilhouetteOf([] { return Saltire(); });
}

Silhouette Plus() {
  return SilhouetteOf([] { return Saltire().Turned(45); });
}

Silhouette Gear() {
  return SilhouetteOf([] {
    Blot gear = Blot::Disc({}, 0.58f);
    // Four bars through the middle make eight teeth. Each reaches 0.79, past the disc's 0.58.
    for (const float turn : {0.f, 45.f, 90.f, 135.f})
      gear = gear.With(Blot::Box({}, {0.79f, 0.15f}, 0.07f).Turned(turn));
    return gear.Without(Blot::Disc({}, 0.27f));
  });
}

Silhouette Play() {
  return SilhouetteOf([] { return Wedge(0.92f); });
}

Silhouette Skip() {
  return SilhouetteOf([] { return Wedge(0.62f).Moved({-0.42f, 0}).With(Wedge(0.62f).Moved({0.33f, 0})); });
}

Silhouette Lock() {
  return SilhouetteOf([] {
    const Blot keyhole = Blot::Disc({0, -0.2f}, 0.14f).With(EvenLine({{0, -0.2f}, {0, -0.47f}}, 0.07f));
    // The radius equals the half width, which rounds both ends. The lower end, at -0.3, is lost in
    // the body, whose top is at 0.17.
    const Blot shackle = Blot::Box({0, 0.2f}, {0.34f, 0.5f}, 0.34f).Outline(0.1f);
    return Blot::Box({0, -0.3f}, {0.62f, 0.47f}, 0.16f).With(shackle).Without(keyhole);
  });
}

Silhouette Video() {
  return SilhouetteOf([] {
    const Blot lens = Blot::Polygon({{0.3f, 0}, {0.8f, -0.34f}, {0.8f, 0.34f}}).Grown(0.06f);
    const Blot play = Blot::Polygon({{-0.4f, -0.24f}, {0.02f, 0}, {-0.4f, 0.24f}}).Grown(0.04f);
    return Blot::Box({-0.24f, 0}, {0.62f, 0.52f}, 0.18f).With(lens).Without(play);
  });
}

Silhouette Left() {
  return SilhouetteOf([] { return Chevron().Flipped(); });
}

Silhouette Right() {
  return SilhouetteOf([] { return Chevron(); });
}

Silhouette Retry() {
  return SilhouetteOf([] {
    // The polygon cuts a gap in the ring's upper right. The wedge then sits on the ring at one
    // side of that gap, as the arrow's head.
    const Blot ring = Blot::Disc({}, 0.52f).Outline(0.15f).Without(Blot::Polygon({{0, 0}, {1.2f, 0.1f}, {0.2f, 1.2f}}));
    return ring.With(Wedge(0.36f).Moved({0.1f, 0.5f})).Turned(-20);
  });
}

Silhouette Heart() {
  return SilhouetteOf([] { return Blot::Heart({}, 0.75f); });
}

Silhouette Star() {
  return SilhouetteOf([] { return Blot::Star({0, -0.05f}, 0.74f).Grown(0.1f); });
}

Silhouette Spark() {
  return SilhouetteOf([] { return Blot::Star({}, 0.85f, 4, 0.28f).Grown(0.04f); });
}

}  // namespace vow::icon
