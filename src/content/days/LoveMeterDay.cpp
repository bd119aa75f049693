/*
 * Sets up a day in the laboratory, where a scientist explains his love meter before the player
 * tests a couple with it. The figures stand in the set, while the scientist's bubbles belong to
 * the level. The meter is built before the intro because the intro needs its camera and its
 * machine, along with a pose for the scientist to walk out to.
 */
#include "content/cast/stories/LoveLab.h"
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/lab/Laboratory.h"
#include "content/sets/lab/LoveMeter.h"
#include "engine/camera/VirtualCamera.h"
#include "game/minigames/investigation/love_meter/DoctorLoveMeter.h"

namespace vow {

void LoveMeterDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Shop()});
  day.AllowDirectPlay(day.level);
  AddLaboratory(day.set);
  AddVirtualCamera(day.set, "welcome camera", {-1.75f, 1.55f, -6.1f}, {-0.45f, 1.6f, 0}, 50);

  // The man and the woman stand on opposite sides and face each other across the room. A love of
  // 0.38 is 38 in a hundred, under the 60 that the scientist names as true love, so by his rule
  // this couple should be rejected.
  const LoveMeter meter = AddLoveMeter(day.set, day.level,
                                       {.man = BuildFigure(day.set, cast::Sterling(), {2.5f, 0, -1.5f}, 270),
                                        .woman = BuildFigure(day.set, cast::Jewel(), {-2.7f, 0, -1.4f}, 90),
                                        .love = 0.38f,
                                        .remark = "But I adore your money! Honey! I said honey! 😅"});

  const Actor scientist(BuildFigure(day.set, cast::Scientist(), {-1.3f, 0, -2.5f}, 175), day.level);

  auto& intro = day.level.Add<DoctorLoveMeter>();
  intro.tavro2 = scientist.root;
  intro.tavro2Anim = scientist.animator;
  intro.source2 = scientist.source;
  Script(scientist, "Behold, my Love Meter! No heart can fool it. 💘", DoctorLoveMeter::kTalk3Seconds, intro.talkBubble3,
         intro.clip3);
  Script(scientist, "Over 60 is true love. Less? Reject!", DoctorLoveMeter::kTalk4Seconds, intro.talkBubble4,
         intro.clip4);
  intro.movePose = day.set.AddChild("way out", {-3.8f, 0, -3}, {0, 260, 0});
  intro.skip = day.skipButton;
  intro.gameCam = meter.camera;
  intro.machine = meter.machine;
}

}  // namespace vow
