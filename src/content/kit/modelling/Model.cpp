/*
 * Wraps shape recipes as keyed meshes and attaches them to new child objects. Model defers the
 * recipe until a detail level is asked for, AddModel adds the renderer, and the scenery and shadow
 * helpers build on that.
 */
#include "content/kit/modelling/Model.h"

#include "content/kit/modelling/DetailLevel.h"
#include "content/kit/modelling/Primitives.h"
#include "engine/render/MeshRenderer.h"

namespace vow {

Mesh Model(const std::string& key, ShapeRecipe recipe) {
  return {key, [recipe = std::move(recipe)](Detail detail) -> MeshData {
            // The scope must live through the recipe call, because the primitives read the detail
            // from thread state.
            const DetailScope scope(detail);
            return recipe();
          }};
}

Object& AddModel(Object& parent, const std::string& key, ShapeRecipe recipe, Vec3 position, Vec3 degrees) {
  Object& object = parent.AddChild(key, position, degrees);
  object.Add<MeshRenderer>(Model(key, std::move(recipe)));
  return object;
}

Object& AddScenery(Object& parent, const std::string& key, ShapeRecipe recipe, Vec3 position, Vec3 degrees) {
  Object& object = AddModel(parent, key, std::move(recipe), position, degrees);
  auto& renderer = object.Get<MeshRenderer>();
  renderer.castsShadow = false;
  // Pins the level, so scenery stays fine.
  renderer.detail = Detail::Fine;
  return object;
}

Object& AddBlobShadow(Object& parent, float radius) {
  // The shadow is built at unit size and scaled afterwards, so one key serves every radius.
  Object& shadow = AddScenery(parent, "blob shadow", [] { return BlobShadow({1, 1}); });
  shadow.SetLocalScale({radius, 1, radius});
  return shadow;
}

Shape BlobShadow(Vec2 radii) {
  constexpr float kLift = 0.015f;  // Clears carpets and rugs.
  // The radius 1 - v runs from the rim at v = 0 to the centre at v = 1.
  return Surface(12, 2, [&](float u, float v) { return Around(u, 1 - v, kLift) * Vec3(radii.x, 1, radii.y); })
      .Each([](Vertex& vertex) { vertex.color = Color(0x4A1850, 0.34f * SmoothStep(0, 0.7f, vertex.uv.y)); })
      .Glow(1);
}

}  // namespace vow
