/*
 * Makes square pictures of a described person, a figure already built, or a prop. The first builds
 * a sitter in a hidden studio and continues as the second; all end in Take, which places the
 * camera.
 */
#include "content/kit/figure/Portraits.h"

#include <fmt/format.h>

#include <limits>

#include "content/kit/gestures/Poser.h"
#include "engine/render/Portrait.h"

namespace vow {
namespace {

constexpr float kFieldOfView = 20;
constexpr float kMoment = 0.5f;  // Seconds into a gesture, by when it has taken shape.

/// Shows `height` metres round `centre`, from the side that `toEye` points to.
Texture Take(Object& subject, Vec3 centre, float height, Vec3 toEye, int pixels) {
  // The distance at which `height` exactly fills the view at the centre: 1 metre needs 0.5 /
  // tan(10°), about 2.84 metres.
  const float distance = height / 2 / std::tan(glm::radians(kFieldOfView / 2));
  return Texture(Portrait{.subject = subject,
                          .eye = centre + glm::normalize(toEye) * distance,
                          .lookAt = centre,
                          .fieldOfView = kFieldOfView,
                          .size = {pixels, pixels}});
}

Object& AddStudio(Object& owner) {
  Object& studio = owner.AddChild("Portrait");
  studio.Hide();
  return studio;
}

}  // namespace

Texture PortraitOf(Object& owner, const Person& person, Framing framing, std::string_view gesture) {
  const Figure sitter = BuildFigure(AddStudio(owner), person);
  sitter.root->Get<Poser>().Freeze(gesture, kMoment);
  sitter.shadow->Hide();
  // The hair and hats are the head's children and go with it.
  if (framing == Framing::Outfit) sitter.head->Hide();
  return PortraitOf(sitter, framing);
}

Texture PortraitOf(const Figure& figure, Framing framing) {
  const Rig& rig = figure.body->rig;
  const float head = rig.headCentre.y, radius = rig.headRadius;
  // In the order of Framing, lowest and highest point, before the rig's scale. A man's Face runs
  // from 0.85 to 1.80, which his scale of 1.05 makes 1 metre.
  const Vec2 spans[] = {{head - radius * 1.55f, head + radius * 1.85f},
                        {0.72f, head + radius * 1.85f},
                        {-0.08f, head + radius * 1.95f},
                        {-0.08f, 1.04f}};
  const Vec2 span = spans[int(framing)] * rig.scale;
  return Take(*figure.root, kUp * (span.x + span.y) / 2.f, span.y - span.x, {0.2, 0.06, 1},
              framing == Framing::Full ? 512 : 320);
}

Texture PortraitOf(Object& owner, const std::string& key, ShapeRecipe recipe, Vec3 degrees) {
  const auto fitted = [recipe = std::move(recipe), degrees] {
    Shape shape = recipe();
    // Starts inside out, so that the first vertex sets both corners.
    Vec3 low(std::numeric_limits<float>::max()), high = -low;
    shape.Turn({0, degrees.y, 0}).Turn({degrees.x, 0, degrees.z}).Each([&](const Vertex& vertex) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    });
    // Makes the larger of width and height 1, so the 1.16 pictured leaves a margin of 0.08 at each
    // side. It is measured after turning, which is why the degrees are part of the name.
    return shape.Move(-(low + high) / 2.f).Scale(1 / std::max(high.x - low.x, high.y - low.y));
  };
  const std::string name = fmt::format("{} fitted {} {} {}", key, degrees.x, degrees.y, degrees.z);
  return Take(AddModel(AddStudio(owner), name, fitted), {}, 1.16f, -kForward, 320);
}

}  // namespace vow
