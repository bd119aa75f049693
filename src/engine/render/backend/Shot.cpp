#include "engine/render/backend/Shot.h"

#include "engine/input/Screen.h"

namespace vow {
namespace {

/// A mesh is coarse where half of the screen's height spans more than this many of its own metres. Past 2 m a
/// figure stands under a fifth of the screen high, where the coarse one looks the same; a software renderer then
/// draws the hall a tenth faster, and the mafia's wedding a seventh.
constexpr float kCoarseBeyondSpan = 2.0f;
constexpr Vec2 kPortraitDepths{0.05f, 100};

void Aim(Shot& shot, Vec3 eye, Quat facing, Vec2 halfExtent, Vec2 depths) {
  shot.list.eye = eye;
  shot.list.facing = facing;
  const Mat4 projection =
      glm::perspective(2 * std::atan(halfExtent.y), halfExtent.x / halfExtent.y, depths.x, depths.y);
  shot.worldToClip = projection * glm::mat4_cast(glm::inverse(facing)) * glm::translate(Mat4(1), -eye);
}

/// `shape` is the picture's size in screen units.
void LookThrough(Shot& shot, const Camera& camera, Vec2 shape) {
  shot.halfHeight = std::tan(glm::radians(camera.fieldOfView) / 2);
  Aim(shot, camera.GetObject().Position(), camera.GetObject().Rotation(), shape * (shot.halfHeight / kScreenHeight),
      {camera.nearPlane, camera.farPlane});
  shot.backgroundTop = camera.backgroundTop;
  shot.backgroundBottom = camera.backgroundBottom;
}

/// Takes in `object` and what is shown under it. The screen's canvases take no notice of `layers`.
void Gather(Shot& shot, const Object& object, std::uint32_t layers) {
  const bool seen = (layers >> object.layer & 1) != 0;
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
      const auto* canvas = seen ? nullptr : dynamic_cast<const QuadSource*>(drawable);
      Guarded(component.get(), [&] {
        if (seen || (canvas && !canvas->CanvasToWorld())) drawable->Submit(shot.list);
      });
    } else if (const auto* lighting = dynamic_cast<const Lighting*>(component.get())) {
      shot.light = *lighting;
    }
  }
  for (const Object* child : object.Children()) {
    if (child->IsShown()) Gather(shot, *child, layers);
  }
}

Shot ShootRunningScene(const Camera* camera, Vec2 shape) {
  Shot shot;
  if (camera) LookThrough(shot, *camera, shape);
  for (const Scene* scene : {&TheEngine().ActiveScene(), &TheEngine().PersistentScene()}) {
    Gather(shot, scene->Root(), camera ? camera->layers : 0);
  }
  return shot;
}

}  // namespace

Detail Shot::DetailAt(float distance, const Mat4& world) const {
  const float scale = std::max({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
  return detail.value_or(distance * halfHeight > kCoarseBeyondSpan * scale ? Detail::Coarse : Detail::Fine);
}

Shot ShootScreen() { return ShootRunningScene(Camera::TryMain(), ScreenSize()); }

Shot ShootPortrait(const Portrait& portrait) {
  const Vec2 shape = Vec2(portrait.size) / float(portrait.size.y);
  if (portrait.camera) return ShootRunningScene(portrait.camera.Get(), shape * kScreenHeight);

  Shot shot;
  shot.backgroundTop = shot.backgroundBottom = portrait.background;
  const Object* subject = portrait.subject.Get();
  if (!subject) return shot;
  const Vec3 eye = subject->ToWorld(portrait.eye);
  const Quat facing = LookRotation(subject->ToWorld(portrait.lookAt) - eye, subject->Up());
  Aim(shot, eye, facing, shape * std::tan(glm::radians(portrait.fieldOfView) / 2), kPortraitDepths);
  shot.detail = Detail::Fine;
  shot.light.toSun = facing * shot.light.toSun;
  shot.light.haze.a = 0;
  Gather(shot, *subject, ~0U);
  return shot;
}

Shot ShootBuiltScene(Object& root) {
  Shot shot;
  if (const Camera* camera = root.FindInChildren<Camera>()) LookThrough(shot, *camera, ScreenSize());
  // Only meshes: the other drawables may rely on having woken.
  for (const MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
    renderer->Submit(shot.list);
  }
  return shot;
}

}  // namespace vow
