/*
 * Plays both answers to the abduction in scene 37, which end in the next day without a panel. They
 * differ in their lines, in the time to the next day and in whether the device vibrates.
 */
#include "walkthroughs/Dialogue.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

Way Abduction(std::string name, const char* first, const char* second, float secondsToNextDay, bool vibrates) {
  return {37, std::move(name), Outcome::Next, [=](Player& player) {
            PlayDialogue(player, {{first, 13.5f}, {second, 4}});
            bool vibrated = false;
            float seconds = player.WaitFor("spiral");
            // Added to the wait for the spiral, so the total runs from the end of the dialogue.
            seconds += player.WaitUntil(
                [&] {
                  // Remembered from frame to frame, because the vibration may be over before the
                  // day ends.
                  vibrated = vibrated || player.Feels();
                  // An advert may come up ahead of the next scene, and counts as the day's end
                  // too.
                  return player.SceneIndex() != 37 || player.Sees("advert");
                },
                "the next day");
            ExpectSeconds(seconds, secondsToNextDay, "the next day");
            Expect(vibrated == vibrates, "a vibration only after talking to the bride");
          }};
}

const Walkthrough walkthrough({
    Abduction("talk to her", "You hypnotized her!", "Let me talk to her", 12.5f, true),
    Abduction("refuse", "You're an alien!", "No wedding for you", 8.5f, false),
});

}  // namespace
}  // namespace vow
