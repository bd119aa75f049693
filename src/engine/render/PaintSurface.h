#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/render/ChangeCounter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace vow {

/// A model that is painted on: all its renderer's materials show `texture`, which starts as a copy of a picture.
/// Rays find it on the model's own triangles, as they stand unbent.
class PaintSurface : public Component {
 public:
  /// A texel to what a brush leaves there, from what it is now and how it began, going `share` of the way (0 to 1).
  using Paint = std::function<Texel(Texel now, Texel start, float share)>;

  Texture texture;

  /// Where a ray in the world first meets the model, as a texture coordinate.
  std::optional<Vec2> UvAt(const Ray& ray) const;
  /// Paints with a round brush of `radius` texels all along from `from` to `to`, in texture coordinates, each texel
  /// once and `strength` of the way where it covers it whole, and keeps the counters up. A `joined` stroke that moves
  /// goes on from the end of the one before: where that round end covered a texel, only the rest of the way is painted,
  /// so that strokes leave no beads where they meet. One that stays where the last ended paints all of its dab again,
  /// as a brush held still does.
  void Stroke(Vec2 from, Vec2 to, float radius, float strength, const Paint& paint, bool joined = false);
  /// A counter of the watched texels that differ from the start, kept up from now on. It lives as long as this.
  const ChangeCounter& AddCounter(const ChangeCounter::Watch& watch = {}, int tolerance = 0);
  /// The same, counting what differs from the picture as it is now, for work that goes on from earlier work. `watch` is
  /// told of the texel as it is now.
  const ChangeCounter& AddCounterFromNow(const ChangeCounter::Watch& watch = {}, int tolerance = 0);
  const Bitmap& Start() const { return start_; }

 private:
  friend PaintSurface& AddPaintSurface(Object& model, Bitmap start);

  Bitmap start_;
  std::deque<ChangeCounter> counters_;  ///< A deque, so that they stay where they are.
};

/// `model` has a MeshRenderer whose mesh has texture coordinates.
PaintSurface& AddPaintSurface(Object& model, Bitmap start);

/// `from` moved `share` (0 to 1) of the way to `to`, by a step at least in each channel that is not there yet, so
/// that a weak brush still gets there.
Texel PaintToward(Texel from, Texel to, float share);

enum class BrushMode {
  Paint,    ///< Lays its colour on.
  Restore,  ///< Takes the picture back to how it began.
};

/// Paints a surface under the held pointer while it is active, joining each frame's dab to the last. It rests at time
/// scale 0, and for a press that began on a control.
class Brush : public Component {
 public:
  Ref<PaintSurface> surface;
  bool active = false;
  BrushMode mode = BrushMode::Paint;
  Color color = kWhite;
  float radius = 12;   ///< Texels.
  float strength = 1;  ///< The share of the way to its colour, or to the start, in one pass; at least a step.
  /// Where set, what it leaves in place of its mode's colour.
  PaintSurface::Paint paint;
  /// Where set, it paints under this, as the main camera sees it, rather than under the pointer; still only while the
  /// pointer is held. For a tool that is dragged by its handle.
  Ref<Object> tip;

  /// Paints where `ray` meets the surface, on from the stroke's last point; false when it misses.
  bool PaintAlong(const Ray& ray);
  void EndStroke() { last_.reset(); }

 private:
  void CheckWiring(Wiring& wiring) const override;
  void OnUpdate() override;
  void OnDisable() override { EndStroke(); }

  std::optional<Vec2> last_;  ///< In texture coordinates.
};

}  // namespace vow
