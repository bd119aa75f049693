/*
 * Builds the curve once, as a cubic for each span between knots, and stores it as short samples
 * with their running distance. Lookups then confine the distance, search for the two samples
 * around it and blend them. Because samples are found by distance and not by curve parameter,
 * equal steps cover nearly equal ground however uneven the points are.
 */
#include "engine/camera/Path.h"

namespace vow {

Path::Path(const std::vector<Vec3>& points, bool closed) : closed_(closed) {
  std::vector<Vec3> knots = points;
  // Equal neighbours would make spans of no length. On a closed path the last point may also
  // repeat the first, which the next line drops.
  knots.erase(std::unique(knots.begin(), knots.end()), knots.end());
  if (closed && knots.size() > 1 && knots.front() == knots.back()) knots.pop_back();
  const int count = int(knots.size());
  if (count == 1) samples_.push_back({knots[0]});
  if (count < 2) return;

  const auto knot = [&](int index) {
    // Past the ends, a closed path wraps round and an open one repeats its end knot. That makes a
    // zero vector, which `unit` passes through where normalising would give NaN, so the end
    // heading follows its one real span.
    return knots[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
  };
  const auto unit = [](Vec3 vector) { return vector == Vec3(0) ? vector : glm::normalize(vector); };
  // Halving the angle at a knot, whatever the lengths of its two spans, keeps uneven points from making loops.
  const auto heading = [&](int index) {
    return unit(unit(knot(index) - knot(index - 1)) + unit(knot(index + 1) - knot(index)));
  };
  constexpr int kSamplesPerSpan = 32;
  samples_.push_back({knots[0], heading(0)});
  for (int span = 0; span < (closed ? count : count - 1); ++span) {
    const Vec3 chord = knot(span + 1) - knot(span);
    const Vec3 leave = heading(span) * glm::length(chord);
    const Vec3 arrive = heading(span + 1) * glm::length(chord);
    // Coefficients of the cubic that sets off along `leave` and comes in along `arrive`. At t = 1,
    // leave + square + cube adds up to the chord, so the span ends on its knot.
    const Vec3 square = 3.f * chord - 2.f * leave - arrive;
    const Vec3 cube = leave + arrive - 2.f * chord;
    for (int step = 1; step <= kSamplesPerSpan; ++step) {
      const float t = float(step) / kSamplesPerSpan;
      const Vec3 point = knot(span) + (leave + (square + cube * t) * t) * t;
      const float distance = Length() + glm::distance(samples_.back().point, point);
      samples_.push_back({point, unit(leave + (2.f * square + 3.f * cube * t) * t), distance});
    }
  }
}

float Path::Confine(float distance) const {
  // On a path of length 10, -1 becomes 9 if closed and 0 if open. The length test avoids a mod by
  // 0.
  return closed_ && Length() > 0 ? glm::mod(distance, Length()) : std::clamp(distance, 0.f, Length());
}

Vec3 Path::PointAt(float distance) const { return At(distance).point; }

Vec3 Path::DirectionAt(float distance) const {
  const Vec3 direction = At(distance).direction;
  // Blending two opposite directions can give zero, which has no length to normalise.
  return direction == Vec3(0) ? kForward : glm::normalize(direction);
}

Path::Sample Path::At(float distance) const {
  if (samples_.empty()) return {};
  distance = Confine(distance);
  // The first sample lies at 0 and the distance is at least 0, so there is one before `after`.
  // Being strictly past the distance, `after` also keeps the division below from being by 0.
  const auto after = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
  if (after == samples_.end()) return samples_.back();
  const Sample& before = *std::prev(after);
  const float t = (distance - before.distance) / (after->distance - before.distance);
  return {Lerp(before.point, after->point, t), Lerp(before.direction, after->direction, t), distance};
}

}  // namespace vow
