/*
 * Triggers a fade in, then the fade out after the given time.
 */
#include "game/core/flow/FadeInOut.h"
#include "engine/animation/Animator.h"

namespace vow {

Routine FadeInOut::FadeFor(float time) {
  fadeAnim->SetTrigger("FadeIn");
  co_await Seconds(time);
  fadeAnim->SetTrigger("FadeOut");
}

}  // namespace vow
