#include "game/minigames/investigation/asking/BrideAsksForHelp.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {
namespace {

/// Her walk to the desk, and the moment that the walking stops before she gets there.
constexpr float kWalkSeconds = 3, kStrideSeconds = 2.5f;
/// The fade to the minigame, and what happens under it.
constexpr float kFadeSeconds = 2.5f, kSwapSeconds = 0.5f;
/// From the minigame's showing to its rules coming on.
constexpr float kSettleSeconds = 2.5f;

}  // namespace

Routine BrideAsksForHelp::WalkInAndAsk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(1);
  co_await WalkIn(woman, womanAnim, walkPose->Position(), kWalkSeconds, kStrideSeconds);
  co_await Say({womanAnim, source}, talkBubble, clip1, talk1_, Hold::KeepTalking);
  co_await Say({womanAnim, source}, talkBubble2, clip2, talk2_);
  HelpHer();
}

void BrideAsksForHelp::HelpHer() {
  if (!helped_.Take()) return;
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(MinigameOpen());
}

Routine BrideAsksForHelp::MinigameOpen() {
  co_await FadeSwap(kFadeSeconds, kSwapSeconds);
  minigame->Show();
  minigameCam->Show();
  co_await Seconds(kSettleSeconds);
  Rules()->SetEnabled(true);
  map->Hide();
}

void BrideAsksForHelp::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, name] : {std::pair{woman, "woman"},
                                   {walkPose, "walkPose"},
                                   {minigameCam, "minigameCam"},
                                   {minigame, "minigame"},
                                   {map, "map"}}) {
    wiring.Need(link, name);
  }
  wiring.Need(Rules(), "the minigame's rules");
  wiring.Line(talkBubble, clip1, talk1_, "talkBubble");
  wiring.Line(talkBubble2, clip2, talk2_, "talkBubble2");
  wiring.Gesture(womanAnim, "Walk");
  wiring.Gesture(womanAnim, "Talk");
}

}  // namespace vow
