#pragma once

#include <unordered_map>

#include "content/kit/figure/FacePainting.h"
#include "engine/render/MeshRenderer.h"

namespace vow {

/// Draws a figure's head with an expression on it. The skin is in material slot 0.
class Face : public MeshRenderer {
 public:
  explicit Face(const Person& person);

  /// Cheap enough for every frame: nothing is painted until it is drawn, and what was painted is kept.
  void SetExpression(const Expression& expression) { expression_ = expression; }
  const Expression& GetExpression() const { return expression_; }

  void Submit(DrawList& list) const override;

 private:
  enum Layer { kCheeks, kEyes, kMouth };

  Texture Painted(Layer layer, const Expression& wanted, Detail detail) const;
  void PaintAhead(Detail detail) const;

  Makeup makeup_;
  Expression expression_;
  mutable std::optional<Detail> paintedAhead_;
  mutable std::vector<Material> shown_;
  mutable std::unordered_map<std::uint64_t, Texture> painted_;
};

}  // namespace vow
