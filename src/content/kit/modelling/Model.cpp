#include "content/kit/modelling/Model.h"

#include "content/kit/modelling/DetailLevel.h"

namespace vow {

Mesh Model(const std::string& key, ShapeRecipe recipe) {
  return {key, [recipe = std::move(recipe)](Detail detail) -> MeshData {
            const DetailScope scope(detail);
            return recipe();
          }};
}

}  // namespace vow
