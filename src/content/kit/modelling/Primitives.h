#pragma once

#include <functional>
#include <vector>

#include "content/kit/modelling/Curves.h"
#include "content/kit/modelling/Shape.h"

// Shapes are white until painted. Counts of sides and steps are those of the fine level.
namespace vow {

/// `point(u, v)` over the unit square, in exactly this many cells: pass `Segments(n)` to have it thinned. It faces
/// along cross(du, dv), which is outwards when u goes `Around` and v upwards.
Shape Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

/// An upright rectangle that faces -z, with texture coordinates that read the right way round from there.
Shape Panel(Vec3 centre, Vec2 size, int columns = 1, int rows = 1);
/// A level rectangle that faces up; `size` is in x and z, and so are its texture coordinates.
Shape Ground(Vec3 centre, Vec2 size, int columns = 1, int rows = 1);
/// A level circle that faces up.
Shape Disc(Vec3 centre, float radius, int sides = 20);

/// 12 triangles.
Shape Box(Vec3 centre, Vec3 size);
/// 44 triangles with one step in each corner, 108 with two.
Shape RoundedBox(Vec3 centre, Vec3 size, float radius, int steps = 2);

Shape Ball(Vec3 centre, Vec3 radii, int sides = 14);
Shape Ball(Vec3 centre, float radius, int sides = 12);
/// Closed at both ends.
Shape Cylinder(Vec3 from, Vec3 to, float radius, int sides = 12);
/// Closed at both ends; `toRadius` may be 0.
Shape Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0, int sides = 12);
/// A rod with round ends centred on `from` and `to`.
Shape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10);
/// Lying level around the origin.
Shape Torus(float radius, float thickness, int steps = 24, int sides = 8);

/// Spins the smooth curve through `profile` (radius, height; from the bottom up) about y.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 20, int stepsPerSpan = 3);
/// The same with straight spans and crisp edges between them.
Shape SharpLathe(const std::vector<Vec2>& profile, int sides = 20);

/// Along `path(0 to 1)`, with open ends unless `radius` falls to 0 there.
Shape Tube(const std::function<Vec3(float)>& path, const std::function<float(float)>& radius, int steps = 16,
           int sides = 8);
/// Along the smooth curve through `points`, with open ends.
Shape Tube(const std::vector<Vec3>& points, float radius, int steps = 16, int sides = 8);
/// Along the smooth curve through `points`, whose w is the radius there.
Shape TaperedTube(const std::vector<Vec4>& points, int steps = 16, int sides = 8);
/// A closed bead along every edge of `outline`, in the plane z = 0: window frames, piping, rims.
Shape Rim(const Outline& outline, float radius, int sides = 6);

/// `outline` filled in the plane z = 0, facing -z. Texture coordinates span its bounds.
Shape Fill(const Outline& outline);
/// `outline` as a slab centred on z = 0, with its edges rounded off by `bevel`.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);

}  // namespace vow
