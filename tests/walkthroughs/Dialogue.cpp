/*
 * Turns a list of timed answers into a playable way: press Play, give each answer, then wait for
 * the panel that fits the outcome.
 */
#include "walkthroughs/Dialogue.h"
#include "walkthroughs/Steps.h"

namespace vow {

void PlayDialogue(Player& player, const std::vector<Beat>& beats) {
  PressPlay(player);
  const VoiceCheck ear(player);
  for (const Beat& beat : beats) Choose(player, beat.answer, beat.seconds);
}

Way DialogueWay(int day, std::string name, Outcome outcome, std::vector<Beat> beats, float secondsToPanel) {
  // The closure owns the beats, since it is played after this call has returned.
  const auto play = [beats = std::move(beats), outcome, secondsToPanel](Player& player) {
    PlayDialogue(player, beats);
    Await(player, outcome == Outcome::Win ? "win panel" : "fail panel", secondsToPanel);
  };
  return {day, std::move(name), outcome, play};
}

}  // namespace vow
