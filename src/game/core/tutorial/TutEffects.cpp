/*
 * Loops a tutorial hint's slide or tap for as long as it is enabled. Each repeat starts a motion
 * from the pose kept at creation, with an optional fade of the first child's Image, and disabling
 * cancels the repeats and restores the pose.
 */
#include "game/core/tutorial/TutEffects.h"

#include "engine/ui/UiTweens.h"

namespace vow {

void TutEffects::OnCreate() {
  const auto& children = GetObject().Children();
  if (!children.empty()) img_ = children.front()->TryGet<Image>();
  start_ = LocalPose::Of(GetObject());
}

void TutEffects::OnEnable() {
  switch (effects) {
    case Effects::specificSlide:
      // The period outlasts the motion, so that each run ends before the next: a duration of 1
      // repeats every 1.2 seconds.
      return InvokeRepeating(&TutEffects::SpecificSlideEffect, 0, duration + 0.2f);
    case Effects::loopSlide:
      return InvokeRepeating(&TutEffects::LoopSlideEffect, 0, duration + 0.05f);
    case Effects::tap:
      return InvokeRepeating(&TutEffects::TapEffect, 0, duration + 0.2f);
  }
}

void TutEffects::OnDisable() {
  CancelInvoke();
  // Tweens are killed before the pose is restored, or a running one would move the object off it
  // again.
  tween::KillAll(GetObject());
  start_.ApplyTo(GetObject());
}

void TutEffects::SpecificSlideEffect() {
  tween::LocalMove(GetObject(), GetObject().LocalPosition() + Offset(), duration).Ease(easeType).OnComplete([this] {
    GetObject().SetLocalPosition(start_.position);
  });
  FadeWithMotion();
}

void TutEffects::LoopSlideEffect() {
  // Half the duration goes out and half comes back: with 1, it turns at 0.5 and is home at 1,
  // before the repeat at 1.05.
  tween::LocalMove(GetObject(), start_.position + Offset(), duration / 2).Ease(easeType).OnComplete([this] {
    tween::LocalMove(GetObject(), start_.position, duration / 2).Ease(easeType);
  });
  FadeWithMotion();
}

void TutEffects::TapEffect() {
  tween::Scale(GetObject(), GetObject().LocalScale() + Offset(), duration / 2).Ease(easeType).OnComplete([this] {
    tween::Scale(GetObject(), start_.scale, duration / 2);
  });
  FadeWithMotion();
}

void TutEffects::FadeWithMotion() {
  // `canFade` needs an Image on the first child, as `img_` is dereferenced here.
  if (canFade) tween::Fade(*img_, 0.8f, duration).OnComplete([this] { img_->color.a = 1; });
}

}  // namespace vow
