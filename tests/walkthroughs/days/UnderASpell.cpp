/*
 * Brews a potion on day 21 by holding and dragging: pour, stir, crush the skulls, stir again. Both
 * brews take the same steps, and the potion picked at the start decides between the win and fail
 * panels. Each gesture goes on until its progress bar leaves the screen, with a time limit so that
 * a stuck bar fails the run instead of looping for ever. A third run refuses to brew and skips the
 * day.
 */
#include <cmath>

#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr Vec2 kCauldron{540, 1180};

void AgreeToBrew(Player& player) {
  PressPlay(player);
  player.Tap("Let's brew!", 30);
  player.WaitFor("Pick a potion", 12);
}

/// Holds over the cauldron, circling, until the recipe's line for `ingredient` is done.
void StirUntilDone(Player& player, const std::string& bar) {
  player.WaitFor(bar, 12);
  player.Press(kCauldron);
  const double started = player.Watch();
  // The loop ends as soon as the bar is out of sight, so the bar has to be waited for first. At
  // 0.9 radians a step, seven steps of 0.1 s make about one full circle.
  for (int turn = 0; player.Sees(bar); ++turn) {
    Expect(player.Watch() - started < 12, "a stir is done within twelve seconds of holding");
    const float angle = float(turn) * 0.9f;
    player.MoveTo(kCauldron + 110.f * Vec2(std::cos(angle), std::sin(angle)), 0.1f);
  }
  player.Release();
}

void Pour(Player& player, const std::string& potion) {
  player.Press(player.Aim(potion));
  player.MoveTo(kCauldron + Vec2(0, 60), 0.6f);
  const double started = player.Watch();
  // Any of the four bars keeps the pour going, whichever potion was picked. The 1.5 s minimum
  // covers the start, when no bar may be up yet and the loop would otherwise end at once.
  while (player.Sees("Moonlight drops bar") || player.Sees("Dragon sneeze bar") || player.Sees("Toadstool tea bar") ||
         player.Sees("Wishing dust bar") || player.Watch() - started < 1.5) {
    Expect(player.Watch() - started < 12, "the potion is in within twelve seconds of pouring");
    player.MoveTo(kCauldron + Vec2(std::sin(float(player.Watch()) * 3) * 40, 60), 0.2f);
  }
  player.Release();
}

void CrushTheSkulls(Player& player) {
  player.WaitFor("Grab the pestle", 8);
  const Vec2 bowl = player.PlaceOf("bowl");
  player.Press(bowl);
  player.Wait(1.2f);
  const double started = player.Watch();
  for (int turn = 0; player.Sees("crushing bar"); ++turn) {
    Expect(player.Watch() - started < 15, "every skull is crushed within fifteen seconds");
    const float angle = float(turn) * 1.1f;
    // The radius runs through 40, 65, 90 and 115 and starts over, so the pestle sweeps the bowl
    // from near the middle outwards and not along a single ring.
    player.MoveTo(bowl + Vec2(std::cos(angle), std::sin(angle)) * (40.f + float(turn % 4) * 25.f), 0.12f);
  }
  player.Release();
}

void Brew(Player& player, const std::string& potion) {
  AgreeToBrew(player);
  Pour(player, potion);
  StirUntilDone(player, "A good stir bar");
  CrushTheSkulls(player);
  StirUntilDone(player, "One last stir bar");
}

/// From the last stir: the brew rises, the fade, and then the ending's walk and pour, which take seven seconds.
void WatchTheEnding(Player& player, std::string_view panel) {
  player.WaitFor("Marigold with the brew", 12);
  ExpectSeconds(player.WaitFor(panel, 12), 7 + 1.5f, "the pour, and the panel 1.5 s after it", 0.6f);
}

void BrewTheMoonPotion(Player& player) {
  Brew(player, "moon potion");
  WatchTheEnding(player, "win panel");
}

void BrewTheFirePotion(Player& player) {
  Brew(player, "fire potion");
  WatchTheEnding(player, "fail panel");
}

void RefuseTwiceAndSkip(Player& player) {
  PressPlay(player);
  player.Tap("Not my job", 30);
  // The parts add up to 4.8 s between the first refusal and the second question.
  ExpectSeconds(player.WaitFor("Still no", 8), 0.3f + 3.5f + 1, "her plea, and the second question", 0.4f);
  player.Tap("Still no");
  ExpectSeconds(player.WaitFor("Skip the day", 3), 0.6f, "the skip offered over their tears", 0.3f);
  Expect(player.Hears(sfx::Cry()), "they cry");
  // The offer stands when the skip panel is closed.
  player.Tap("Skip the day");
  player.Tap("skip panel/Close");
  player.Tap("Skip the day");
  player.Tap("Skip day");
  PayByVideo(player);
}

const Walkthrough walkthrough({
    {21, "brew the moon potion", Outcome::Win, BrewTheMoonPotion},
    {21, "brew the fire potion", Outcome::Fail, BrewTheFirePotion},
    {21, "refuse twice and skip", Outcome::Next, RefuseTwiceAndSkip},
});

}  // namespace
}  // namespace vow
