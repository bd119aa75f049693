#include "content/cast/Cast.h"
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/lab/Laboratory.h"
#include "content/sets/lab/LoveMeter.h"
#include "engine/camera/VirtualCamera.h"
#include "game/minigames/investigation/love_meter/DoctorLoveMeter.h"

namespace vow {
namespace {

Person Scientist() {
  Person scientist = cast::Doctor();
  scientist.name = "Dr. Flutter";
  scientist.hair.style = HairStyle::Spiky;
  scientist.face.whiskers = Whiskers::Walrus;
  return scientist;
}

Person Sterling() {
  return {.name = "Sterling",
          .skin = skin::kTan,
          .face = {.jaw = Jaw::Square, .iris = 0x4A90E0, .rest = {.lid = 0.15f}},
          .hair = {HairStyle::Pompadour, hair::kBlond},
          .outfit = {Garment::Tuxedo, 0x2FA88C},
          .accessories = {{Item::Buttonhole}}};
}

Person Jewel() {
  return {.name = "Jewel",
          .build = Build::Woman,
          .skin = skin::kBrown,
          .face = {.lipstick = 0xD0385A},
          .hair = {HairStyle::Wavy, hair::kBrown},
          .outfit = {Garment::Dress, kWhite, 0xFFC94A, 0xFFC94A},
          .accessories = {{Item::Tiara}, {Item::Necklace}, {Item::Earrings}}};
}

}  // namespace

void LoveMeterDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Shop()});
  day.AllowDirectPlay(day.level);
  AddLaboratory(day.set);
  AddVirtualCamera(day.set, "welcome camera", {-1.75f, 1.55f, -6.1f}, {-0.45f, 1.6f, 0}, 50);

  const LoveMeter meter = AddLoveMeter(day.set, day.level,
                                       {.man = BuildFigure(day.set, Sterling(), {2.5f, 0, -1.5f}, 270),
                                        .woman = BuildFigure(day.set, Jewel(), {-2.7f, 0, -1.4f}, 90),
                                        .love = 0.38f,
                                        .remark = "But I adore your money! Honey! I said honey! 😅"});

  const Actor scientist(BuildFigure(day.set, Scientist(), {-1.3f, 0, -2.5f}, 175), day.level);
  const Line welcome = scientist.Say("Behold, my Love Meter! No heart can fool it. 💘", 4);
  const Line rule = scientist.Say("Over 60 is true love. Less? Reject!", 3);

  auto& intro = day.level.Add<DoctorLoveMeter>();
  intro.tavro2 = scientist.root;
  intro.tavro2Anim = scientist.animator;
  intro.source2 = scientist.source;
  intro.talkBubble3 = welcome.bubble;
  intro.clip3 = welcome.clip;
  intro.talkBubble4 = rule.bubble;
  intro.clip4 = rule.clip;
  intro.movePose = day.set.AddChild("way out", {-3.8f, 0, -3}, {0, 260, 0});
  intro.skip = day.level.FindChild("Skip");
  intro.gameCam = meter.camera;
  intro.machine = meter.machine;
}

}  // namespace vow
