#pragma once

#include "walkthroughs/Way.h"

namespace vow {

/// An answer, and the seconds from the touch before it until it is offered.
struct Beat {
  const char* answer;
  float seconds;
};

/// Presses Play, and then each answer as it comes.
void PlayDialogue(Player& player, const std::vector<Beat>& beats);
/// The way through a day that is only a dialogue. Its panel comes `secondsToPanel` after the last answer.
Way DialogueWay(int day, std::string name, Outcome outcome, std::vector<Beat> beats, float secondsToPanel);

}  // namespace vow
