#include "content/kit/figure/shapes/FigureShapes.h"
#include "content/kit/modelling/Modelling.h"

namespace vow {
namespace {

Clay WhiskerClay(Whiskers whiskers) {
  Clay clay;
  const auto moustache = [&](float weight, float tipHeight) {
    clay.Curve({{0.04, -0.42, 0.88, 0.055 * weight},
                {0.2, -0.46, 0.85, 0.08 * weight},
                {0.36, -0.49, 0.78, 0.055 * weight},
                {0.47, tipHeight, 0.75, 0.025}},
               0.02f, 6)
        .Mirror();
  };
  const auto jawline = [&] {
    clay.Curve({{0.9, -0.1, 0.24, 0.09}, {0.8, -0.52, 0.36, 0.16}, {0.5, -0.82, 0.52, 0.2}, {0, -0.98, 0.6, 0.22}},
               0.08f, 8)
        .Mirror();
  };
  switch (whiskers) {
    case Whiskers::Moustache:
      moustache(1.1f, -0.37f);
      break;
    case Whiskers::Walrus:
      moustache(1.4f, -0.6f);
      break;
    case Whiskers::Goatee:
      moustache(0.7f, -0.5f);
      clay.Limb({0, -0.88, 0.62}, {0, -1.14, 0.7}, 0.14f, 0.04f);
      break;
    case Whiskers::Beard:
      jawline();
      moustache(1.1f, -0.62f);
      break;
    case Whiskers::LongBeard:
      jawline();
      clay.Curve({{0, -1.05, 0.6, 0.28}, {0, -1.45, 0.74, 0.22}, {0.06, -1.9, 0.8, 0.04}}, 0.1f, 5);
      clay.Curve({{0.36, -0.95, 0.55, 0.2}, {0.28, -1.3, 0.68, 0.16}, {0.2, -1.62, 0.74, 0.04}}, 0.05f, 5).Mirror();
      moustache(1.3f, -0.68f);
      break;
    default:
      break;
  }
  return clay;
}

}  // namespace

Clay Skull(Species species, Jaw jaw) {
  constexpr float kJawWeights[] = {0, -0.3f, 0.6f, 1.2f};
  const float weight = kJawWeights[int(jaw)];
  Clay skull;
  skull.Egg({0, 0.02, 0}, {0.98, 0.95, 0.92})
      .Egg({0, -0.36, 0.1}, {0.83f + weight * 0.1f, 0.58f + weight * 0.04f, 0.76}, 0.18f)
      .Egg({0, -0.72, 0.4}, {0.26f + weight * 0.24f, 0.22, 0.3}, 0.25f);
  if (species == Species::Alien) skull.Egg({0, 0.35, -0.05}, {1.1, 0.85, 0.98}, 0.2f);
  return skull;
}

Shape HeadShape(Species species, Jaw jaw, Nose nose, Whiskers whiskers) {
  constexpr float kNoseSizes[] = {1, 1.3f, 1.75f};
  const bool alien = species == Species::Alien;
  Clay skull = Skull(species, jaw);
  if (!alien) {
    skull.Egg({0, -0.3, 0.9}, Vec3(0.085, 0.068, 0.09) * kNoseSizes[int(nose)], 0.07f);
    skull.Egg({0.98, -0.2, 0.04}, {0.16, 0.2, 0.11}, 0.05f).Mirror();
    if (species == Species::Vampire) skull.Limb({1, -0.15, 0.03}, {1.34, 0.14, -0.02}, 0.12f, 0.03f, 0.06f).Mirror();
    if (!IsCoarse()) skull.Egg({1.03, -0.2, 0.16}, {0.07, 0.11, 0.07}, 0.05f).Carve().Mirror();
  }
  Shape head = MeshField(skull, skull.Low(), skull.High(), 0.04f, 1, IsCoarse() ? 420 : 1700);
  BakeOcclusion(head, skull, 0.26f);
  const Clay smooth = Skull(species, jaw);
  head.Each([&](Vertex& vertex) {
    const Vec3 point = vertex.position;
    // A coarse nose would smear its shading across the cheeks.
    if (IsCoarse() && std::abs(point.x) < 0.9f) vertex.normal = FieldNormal(smooth, point, 0.05f);
    const float tip = alien ? 0 : SmoothStep(0.2f, 0.03f, glm::distance(point, Vec3(0, -0.31, 1)));
    vertex.color = Lerp(kWhite, Color(1, 0.8f, 0.8f), tip);
    vertex.uv = Vec2(point) * 0.5f + 0.5f;
    vertex.overlay = SmoothStep(0.05f, 0.25f, point.z);
    vertex.occlusion = Lerp(vertex.occlusion, 1.f, IsCoarse() ? 1 : 0.4f) *
                       (1 - 0.22f * SmoothStep(0.25f, 0.7f, point.y) - 0.3f * SmoothStep(-0.82f, -1.f, point.y));
    vertex.gloss = 0.08f;
    vertex.glow = 0.42f;
  });
  if (whiskers > Whiskers::Stubble) head.Add(WhiskerClay(whiskers).ToShape(0.03f, 0.22f).Gloss(0.4f).Slot(1));
  return head;
}

}  // namespace vow
