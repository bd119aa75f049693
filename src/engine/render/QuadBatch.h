#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace vow {

struct QuadVertex {
  Vec2 position{0};  ///< In canvas units.
  Color color;
  Vec2 uv{0};
  Vec2 local{0};  ///< From the middle of the rounded rectangle, in its own units.
};

/// What fills a polygon: its colour, times the texture if there is one, cut to a rounded rectangle if there is one.
struct QuadStyle {
  Texture texture;
  Vec2 halfSize{0};  ///< Of the rounded rectangle; 0 for none. Make the polygon Margin() larger all round.
  float radius = 0;
  float stroke = 0;  ///< When not 0, only a band this wide inside the edge is drawn.
  /// How far an edge blurs each way, on top of its antialiasing: in local units, or for a field in alpha.
  float softness = 0;
  /// When not 0, the texture's alpha is a distance field, and the colour fills where it is above this.
  float fieldEdge = 0;
  bool additive = false;

  float Margin() const { return halfSize.x > 0 ? softness + 2 : 0; }
};

/// Flat shapes, painted in the order they are added. Only a change from one texture to another costs a draw call;
/// shapes without a texture and clipping cost none.
class QuadBatch {
 public:
  /// As the graphics card takes it.
  struct Corner {
    Vec3 position{0};
    Texel color;
    Vec4 uvAndLocal{0};
    Vec4 shape{0};  ///< Half size, radius and stroke.
    Vec3 edge{0};   ///< Softness, field edge, and 1 when textured.
  };
  /// The indices that one draw call covers.
  struct Run {
    Texture texture;
    int first = 0;
    int count = 0;
  };

  /// Cuts what is added from now on, in canvas units. What lies wholly outside costs nothing, nor does its texture.
  std::optional<Rect> clip;

  /// A convex polygon, wound either way.
  void AddPolygon(std::span<const QuadVertex> polygon, const QuadStyle& style);
  /// An upright rectangle, shaded from `bottom` to `top`. The style's rounded rectangle lies at its middle.
  void AddRect(const Rect& rect, const QuadStyle& style, Color bottom, Color top, const Rect& uv = kWholeTexture);
  /// A convex polygon whose corners are ready, anywhere in space. It is not clipped.
  void AddCorners(std::span<const Corner> polygon, const Texture& texture);
  /// Adds all of `other`, moved by `transform`.
  void Append(const QuadBatch& other, const Mat4& transform = Mat4(1));
  void Clear();

  const std::vector<Corner>& Corners() const { return corners_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<Run>& Runs() const { return runs_; }

 private:
  void Extend(const Texture& texture, int indexCount);

  std::vector<Corner> corners_;
  std::vector<std::uint32_t> indices_;
  std::vector<Run> runs_;
};

/// The base of a canvas. The renderer finds it in the scene and has it filled for each drawn frame.
class QuadSource : public Drawable {
 public:
  virtual void Fill(QuadBatch& batch) const = 0;
  /// From canvas units to the world, for a canvas on a surface: unlit, and hidden by what is in front of it.
  /// None for one on the screen, whose units are the screen's.
  virtual std::optional<Mat4> CanvasToWorld() const = 0;
  /// Higher is drawn later. Equals go in the order of the hierarchy on the screen, and far to near in the world.
  virtual int SortOrder() const = 0;

  void Submit(DrawList& list) const final;
};

}  // namespace vow
