#pragma once

#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace vow {

/// An unlit band that faces the camera.
class Ribbon : public Drawable {
 public:
  Color startColor;
  Color endColor;
  float startWidth = 0.05f;  ///< Metres.
  float endWidth = 0.05f;
  Texture texture;  ///< Its u runs from start to end.
  Blend blend = Blend::Transparent;
  int order = 0;  ///< See SpriteRenderer::order.

 protected:
  void SubmitAlong(std::span<const Vec3> worldPoints, DrawList& list) const;
};

class LineRenderer : public Ribbon {
 public:
  std::vector<Vec3> points;
  bool worldSpace = true;  ///< Otherwise the points are in the object's space.

  void Submit(DrawList& list) const override;
};

/// Follows its object: it starts there, and ends where the object was `time` ago.
class TrailRenderer : public Ribbon {
 public:
  TrailRenderer();

  float time = 0.4f;          ///< Seconds.
  float minDistance = 0.03f;  ///< Metres between two of its points.
  bool emitting = true;

  void Clear() { marks_.clear(); }
  void Submit(DrawList& list) const override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override { Clear(); }

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  std::vector<Mark> marks_;  ///< Oldest first.
};

}  // namespace vow
