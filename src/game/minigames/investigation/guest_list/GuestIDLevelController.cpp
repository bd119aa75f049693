/*
 * Plays the opening as one routine, from the man's walk through his three lines to the swap of the
 * hall for the door. There is no OnStart here, so it waits for StartAndWalk, whose `intro_` guards
 * the start; calling ManStartAndWalk directly goes round that guard.
 */
#include "game/minigames/investigation/guest_list/GuestIDLevelController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine GuestIDLevelController::ManStartAndWalk() {
  co_await Seconds(kBeforeWalk);
  // The move runs beside the routine from 1.5 to 4.5 seconds. His steps stop at 4, and the
  // settling second ends at 5, so he speaks half a second after arriving.
  tween::Move(*man, walkPose->Position(), kWalkSeconds);
  manAnim->SetBool("Walk", true);
  co_await Seconds(kStride);
  manAnim->SetBool("Walk", false);
  co_await Seconds(kSettle);
  // The first and the last line with one gesture, the rule in the middle with the other.
  co_await Say({manAnim, manSource, "Talk1"}, manBubble, clip1, kTalk1Seconds);
  co_await Say({manAnim, manSource, "Talk2"}, manBubble2, clip2, kTalk2Seconds);
  co_await Say({manAnim, manSource, "Talk1"}, manBubble3, clip3, kTalk3Seconds);
  co_await Seconds(kBeforeFade);
  // Awaited, so the maps change only when the fade hands control back.
  co_await FadeSwap(kFadeSeconds, kFadeCovered);
  minigameMap->Show();
  weddingMap->Hide();
  minigameUI->Show();
}

void GuestIDLevelController::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, name] : {std::pair{man, "man"},
                                   {walkPose, "walkPose"},
                                   {weddingMap, "weddingMap"},
                                   {minigameMap, "minigameMap"},
                                   {minigameUI, "minigameUI"}}) {
    wiring.Need(link, name);
  }
  wiring.Line(manBubble, clip1, kTalk1Seconds, "manBubble");
  wiring.Line(manBubble2, clip2, kTalk2Seconds, "manBubble2");
  wiring.Line(manBubble3, clip3, kTalk3Seconds, "manBubble3");
  for (const char* gesture : {"Walk", "Talk1", "Talk2"}) wiring.Gesture(manAnim, gesture);
}

}  // namespace vow
