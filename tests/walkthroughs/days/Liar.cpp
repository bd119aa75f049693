/*
 * Plays day 45 three times with different answers. A run ends once the scene is no longer 45 or an
 * advert shows, and that wait is timed too.
 */
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

Way Liar(std::string name, std::vector<const char*> answers, float secondsToLeave) {
  return {45, std::move(name), Outcome::Next, [=](Player& player) {
            PressPlay(player);
            float seconds = 1 + 2 + 4 * 3 + 1;
            // The first answer is given 16 seconds (1 + 2 + 12 + 1), each later one 4.3.
            for (const char* answer : answers) Choose(player, answer, std::exchange(seconds, 4.3f));
            const auto left = [&] { return player.SceneIndex() != 45 || player.Sees("advert"); };
            ExpectSeconds(player.WaitUntil(left, "the next day"), secondsToLeave + 1, "the next day");
          }};
}

const Walkthrough walkthrough({
    Liar("unmask", {"King of where, exactly?", "Tell her the truth!", "Send him home"}, 0),
    Liar("believe", {"Good enough for me"}, 4.3f),
    Liar("give in", {"King of where, exactly?", "As you wish, Your Majesty"}, 4.3f),
});

}  // namespace
}  // namespace vow
