/*
 * Plants the park: distant woods and daisies as two large shapes, and nearer trees, bushes and
 * tulips as separate models along the path. Candidates are drawn at random or at regular steps,
 * and those too near the water, path or pavilion are mostly dropped rather than moved. Stretches
 * where cameras stand are kept more open. The seeds are fixed, so the layout repeats, but a new
 * draw or a changed test shifts whatever is drawn after it from the same generator.
 */
#include "content/kit/modelling/Modelling.h"
#include "content/props/Lakeside.h"
#include "content/props/Props.h"
#include "content/sets/park/ParkParts.h"
#include "engine/base/Random.h"

namespace vow::park {
namespace {

/// A few lumps on a trunk, for the far shore.
Shape FarTree(Color leaves) {
  return Ball({0, 2.5f, 0}, 1.05f, 8)
      .Add(Ball({0, 1.9f, 0.7f}, 0.75f, 6).RepeatAround(3))
      .Gradient({0, 1.2f, 0}, leaves * Color(0.8f, 0.86f, 0.95f), {0, 3.5f, 0}, palette::Shade(leaves, 1.3f))
      .Glow(0.5f)
      .Add(Cone({}, {0, 2.2f, 0}, 0.24f, 0, 4).Paint(palette::kDarkWood));
}

/// On dry land, and at least `room` metres from the path and the pavilion.
bool IsFree(const Path& trail, Vec3 point, float room) {
  // The path's end lies inside the pavilion, so the extra 4.5 m stands for the building: with a
  // room of 9, nothing grows within 13.5 m of it.
  if (FromShore(point) < 1.5f || glm::distance(point, trail.PointAt(trail.Length())) < room + 4.5f) return false;
  // Checks a point per metre, so the true gap can be a little under `room`: for 1.6 it may come
  // down to about 1.52.
  for (int metre = 0; float(metre) < trail.Length(); ++metre) {
    if (glm::distance(point, trail.PointAt(float(metre))) < room) return false;
  }
  return true;
}

/// Where cameras stand, to the right of the start and of the clearings.
bool IsViewpoint(float distance) {
  const std::array places{1.f, Park::kFirstClearing, Park::kSecondClearing};
  // `distance` counts from the path's beginning and the places from the walk's, hence the
  // subtraction. The first clearing covers 33.5 to 42.5 m.
  return std::any_of(places.begin(), places.end(),
                     [&](float metres) { return std::abs(distance - Park::kStart - metres) < 4.5f; });
}

Shape Woods(const ParkLook& look) {
  const Path trail = Trail();
  const Shape green = FarTree(look.leaves);
  const Shape pink = FarTree(look.blossom);
  Random random(8);
  Shape woods;
  for (int i = 0; i < 170; ++i) {
    const float turns = float(i) / 170;
    // Evenly spaced round the lake, with a random depth of up to 22 m behind the shore.
    const Vec3 at = Around(turns, Shore(turns) + random.Range(2.5f, 22.f));
    if (!IsFree(trail, at, 9)) continue;
    woods.Add(i % 3 == 0 ? pink : green, at, {0, random.Range(0.f, 360.f), 0}, random.Range(1.2f, 2.f));
  }
  return woods;
}

Shape Daisies() {
  const Path trail = Trail();
  const Shape daisy = Disc({}, 1, 6).Add(Disc({0, 0.1f, 0}, 0.4f, 4).Paint(palette::kGold)).Glow(0.6f);
  Random random(2);
  Shape daisies;
  for (int i = 0; i < 450; ++i) {
    // The range is wider than what survives. On the lake side the path's middle is about 3.1 m
    // from the bank, and IsFree takes 1.5 from one side and 1.6 from the other, which leaves next
    // to nothing there.
    const Vec3 at = Beside(trail, random.Range(0.f, trail.Length()), random.Range(-4.f, 7.f), 0.02f);
    if (IsFree(trail, at, 1.6f)) daisies.Add(daisy, at, {}, random.Range(0.05f, 0.08f));
  }
  return daisies;
}

}  // namespace

void AddPlanting(const Park& park, const ParkLook& look) {
  const Path& trail = park.path;
  Random random(4);
  // The turn is drawn here, after the caller's own draws for place and size.
  const auto plant = [&](const std::string& key, const ShapeRecipe& recipe, Vec3 at, float scale) {
    AddModel(*park.root, "park " + key, recipe, at, {0, random.Range(0.f, 360.f), 0}).SetLocalScale(scale);
  };
  AddScenery(*park.root, "park woods " + look.name, [look] { return Woods(look); });
  AddScenery(*park.root, "park daisies", Daisies);

  for (int i = 0; 3 * float(i) < trail.Length(); ++i) {
    const float distance = 3 * float(i);
    for (const float side : {-1.f, 1.f}) {
      // At a camera's stretch the trees step back to 9 m, out of the view.
      const Vec3 at = Beside(trail, distance, side * (IsViewpoint(distance) ? 9 : random.Range(4.6f, 6.5f)));
      // Less than the smallest offset of 4.6, so a tree passes beside its own stretch but not
      // where the path bends back towards it. Along the bank this also drops the lakeside ones,
      // which would stand in water.
      if (!IsFree(trail, at, 4.4f)) continue;
      const Color leaves = i % 2 == 0 ? look.blossom : look.leaves;
      plant((i % 2 == 0 ? "blossom tree " : "tree ") + look.name,
            [leaves] { return props::Tree(leaves).Add(BlobShadow(Vec2(1.2f))); }, at, random.Range(1.1f, 1.4f));
    }
    // Halfway between two pairs of trees, on the side away from the lake.
    const Vec3 bush = Beside(trail, distance + 1.5f, 3.6f);
    if (IsFree(trail, bush, 3.3f) && !IsViewpoint(distance + 1.5f)) {
      plant(
          "bush " + look.name, [look] { return props::Bush(look.leaves); }, bush, random.Range(0.9f, 1.3f));
    }
  }

  constexpr std::array<Color, 4> kTulips{0xFF4F86, 0xFFC62E, 0xB07CFF, 0xFF7A5C};
  for (int i = 0; 1.05f * float(i) < trail.Length() - kPorchDepth - 1.5f; ++i) {
    // Beds of three, on each side in turn.
    const int bed = i / 3;
    const Vec3 at = Beside(trail, 1.05f * float(i), bed % 2 == 0 ? 1.9f : -1.9f);
    // Skips the bridge. On the plain bank a lakeside tulip is about 3.1 - 1.9 = 1.2 m from the
    // water and passes.
    if (FromShore(at) < 0.9f) continue;
    // Beds 0 to 3 take shades 0, 1, 2, 3 and beds 4 to 7 take 1, 2, 3, 0. Without the shift each
    // side would keep the same two colours, since sides alternate with the bed number too.
    const auto shade = std::size_t(bed + bed / 4) % kTulips.size();
    plant(
        "tulips " + std::to_string(shade), [color = kTulips[shade]] { return props::Tulips(color); }, at, 1);
  }

  // The lawn at the foot of each stop's view, between its camera and the path, low enough to hide no one.
  for (const float clearing : {Park::kFirstClearing, Park::kSecondClearing}) {
    const float distance = Park::kStart + clearing;
    int n = 0;
    // x is metres to the right of the path and y metres along it from the clearing. These places
    // are chosen by hand and skip the IsFree test.
    for (const Vec2& place : {Vec2(3.3f, 0.4f), Vec2(2.6f, 1.6f), Vec2(4.0f, 1.9f), Vec2(2.9f, -0.9f)}) {
      const Vec3 at = Beside(trail, distance + place.y, place.x);
      const Color color = kTulips[std::size_t(n++) % kTulips.size()];
      plant(
          "tulips " + std::to_string(n), [color] { return props::Tulips(color); }, at, 1.2f);
    }
    // The loop above leaves bushes out at viewpoints; this one is smaller than the 0.9 minimum
    // used there.
    plant(
        "bush " + look.name, [look] { return props::Bush(look.leaves); }, Beside(trail, distance - 0.2f, 3.6f), 0.8f);
  }
}

}  // namespace vow::park
