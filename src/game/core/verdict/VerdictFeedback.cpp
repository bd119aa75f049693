/*
 * Plays the verdict stamp's flight and exit as tweens paced by one routine, and shifts the saved
 * good and evil meters when a result panel starts.
 */
#include "game/core/verdict/VerdictFeedback.h"

#include "engine/tween/Tween.h"
#include "game/core/flow/GameManager.h"

namespace vow {

Routine DecisionEffect::Stamp() {
  Object& stamp = GetObject();
  // A full run ends at scale 0 in the target's pose, so the next must begin from the stored one.
  start_.ApplyTo(stamp);
  tween::Scale(stamp, target->LocalScale(), effectDuration).Ease(easeType);
  tween::LocalMove(stamp, target->LocalPosition(), effectDuration).Ease(easeType);
  tween::LocalRotate(stamp, target->LocalEuler(), effectDuration).Ease(easeType);
  co_await Seconds(closeTimer);
  tween::Scale(stamp, 0, 0.5f).Ease(Ease::InBack).OnComplete(Hiding(stamp.Parent()));
}

void GoodBadValueScreen::OnStart() {
  GameManager& game = *GameManager::instance;
  // References, so the sums below change the manager's own meters before they are saved.
  float& rising = Win ? game.goodPercent : game.evilPercent;
  float& falling = Win ? game.evilPercent : game.goodPercent;
  rising += 4;
  if (falling > 0) falling -= 2;
  game.SaveGoodEvilPercents();
}

}  // namespace vow
