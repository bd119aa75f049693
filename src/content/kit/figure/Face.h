#pragma once

#include "content/kit/figure/Expression.h"
#include "engine/scene/Component.h"

namespace vow {

/// Shows an expression on a figure's head.
class Face : public Component {
 public:
  /// Cheap enough for every frame.
  void SetExpression(const Expression& expression) { expression_ = expression; }
  const Expression& GetExpression() const { return expression_; }

 private:
  Expression expression_;
};

}  // namespace vow
