/*
 * Sets up the day on which the player makes a groom in the lab. The lab brings its own intro
 * controller and scientist, so all that is added here is his three lines, each timed by the
 * controller's own constants.
 */
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/lab/GroomLab.h"
#include "game/minigames/craft/made_man/CreateYourMan.h"

namespace vow {

void MakeAGroomDay(Scene& scene) {
  using Intro = CreateYourManController;
  const Day day = BuildDay(scene, {.music = music::Shop()});
  const GroomLab lab = BuildGroomLab(day);
  Intro& intro = lab.intro;
  Script(lab.scientist, "Welcome to my lab! Today we make a groom. From scratch! 🧪", Intro::kLine1Seconds, intro.UI1,
         intro.clip1);
  Script(lab.scientist, "A head, a body, a suit... and a dash of science!", Intro::kLine2Seconds, intro.UI2,
         intro.clip2);
  Script(lab.scientist, "Tap a potion, then hold to inject. Be bold, Officiant!", Intro::kLine3Seconds, intro.UI3,
         intro.clip3);
}

}  // namespace vow
