#pragma once

#include <array>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class MeshRenderer;

/// One layer of the noise that the water follows.
struct Octave {
  Vec2 speed{0};
  Vec2 scale{1};
  float height = 0;
  bool alternate = false;  ///< Bobs in place, where the others drift.
};

/// Open water: a grid of heights, pulled by springs towards drifting noise. It spans local x and z from 0 to
/// `dimension`; the object's position and scale place it.
class WaterPlane : public Behaviour {
 public:
  int dimension = 50;            ///< Cells along each side.
  Ref<MeshRenderer> meshFilter;  ///< Is given the mesh; set its material.
  std::vector<Octave> octaves;
  float UVScale = 5;  ///< Cells to one repeat of the texture.
  float springConstant = 5;
  float damping = 1;
  float spread = 0.005f;  ///< How much of a difference in height a neighbour gains as speed, each step.

  Mesh mesh;
  std::vector<Vec3> verts;        ///< By Index.
  std::vector<float> velocities;  ///< By Index; upwards, per step.

  /// Builds the grid anew, flat and still.
  void UpdateWater();
  int Index(int x, int z) const { return z + x * (cells_ + 1); }
  /// The cell under a world point, or the nearest one, as (x, 0, z).
  Vec3 GetPoint(Vec3 point) const;
  /// Pushes the vertices around a world point. The rim cannot be pushed.
  void AddDeformingForce(Vec3 point, float force);
  /// The water's height there, above the object's own.
  float GetHeight(Vec3 position) const;

 private:
  void OnCreate() override { UpdateWater(); }
  void OnFixedUpdate() override;
  void SpreadRipples();
  void PullSprings();
  float TargetHeight(int x, int z) const;
  MeshData FlatGrid() const;
  void Shape(MeshData& grid) const;
  Vec2 ToGrid(Vec3 point) const;
  /// The vertices around a place on the grid; on a grid line, some are the same.
  std::array<glm::ivec2, 4> CornersAround(Vec2 place) const;
  float HeightAt(int x, int z) const { return verts[std::size_t(Index(x, z))].y; }
  float& VelocityAt(int x, int z) { return velocities[std::size_t(Index(x, z))]; }

  int cells_ = 0;  ///< The dimension that the grid was built with.
};

}  // namespace vow
