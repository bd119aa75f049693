/*
 * Builds the way that starts a minigame from the menu, watches the video, plays the scene and
 * checks that the day is unchanged afterwards.
 */
#include "walkthroughs/DirectPlay.h"

#include "walkthroughs/Steps.h"

namespace vow {

Way DirectPlayWay(int scene, const std::string& title, const Step& play, int dayScene) {
  // Scene 4 with dayScene 0 returns to day 5; a dayScene of 6 would make it day 6.
  const int day = dayScene == 0 ? scene + 1 : dayScene;
  const auto fromTheMenu = [=](Player& player) {
    ReachStartScreen(player);
    player.Tap("Minigames");
    player.ScrollTo(title + "/Play");
    player.Tap(title + "/Play");
    WatchVideo(player);
    player.WaitForScene(scene);
    Expect(!player.Sees("Play") && !player.Sees("Skip"), "direct play has no start screen and no skip");
    play(player);
    player.WaitForScene(day);
    // The banner counts up to the saved day from the one before it.
    player.WaitFor("day banner");
    player.Wait(2);
    Expect(player.ReadNumber("day banner") == day, "direct play leaves the day alone");
  };
  return {scene, "direct play", Outcome::Return, fromTheMenu, {}, day};
}

}  // namespace vow
