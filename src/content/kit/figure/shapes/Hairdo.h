#pragma once

#include "content/kit/modelling/Clay.h"

namespace vow {

inline constexpr float kBothSides[] = {-1, 1};

/// A cap with the face carved out of it, and fat tapered locks.
struct HairClay {
  Clay clay;
  Shape ribbons;

  void Cap(float size = 1);
  /// Through points of azimuth, elevation, distance from the head's centre, and thickness.
  void Lock(const std::vector<Vec4>& points);
  /// Swept to both sides of a parting at that azimuth.
  void Parting(float at);
  void Bangs(float sweep = 0, float tip = 0.06f);
  void Sideburns();
  /// Locks from the crown down the back of the head to the nape.
  void Nape(float flick = 0);
  /// Combed up from the nape toward a knot at that elevation.
  void Gathered(float elevation);
  void SweptBack(float tail);
  /// Hangs locks round the back from ear to ear, along `profile`: radius, height, thickness.
  void Curtain(int locks, float fromDegrees, const std::vector<Vec3>& profile);
  void Bun(Vec3 centre, float size);
  /// Lumps that alternate from side to side along `path`, with a ribbon and a tuft at the end.
  void Plait(const std::vector<Vec4>& path, int lumps, float sway = 0.3f);
  void Tie(Vec3 at, Vec3 along, float radius);
  /// Over the head, but for the face.
  void Curls(int count, Vec3 centre, float reach, float size);
};

}  // namespace vow
