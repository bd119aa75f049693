/*
 * Sets up a day in two visits: a scientist brings his love gun to the desk, then a man arrives
 * with two women and the player scans them to find who loves him. One controller holds both visits
 * and gets the gun, the poses, the bubbles and the clips for each. The scientist starts at the
 * first waiting spot and the trio at the second, so they don't overlap. The scan is added after
 * the actors it measures, and play starts with the walk.
 */
#include "content/cast/stories/LoveLab.h"
#include "content/cast/stories/Sweethearts.h"
#include "content/ceremony/StoryHall.h"
#include "content/ceremony/special/LoveScan.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/props/Science.h"
#include "content/sets/hall/HallParts.h"
#include "game/minigames/investigation/love_gun/LoveGunLevelContoller.h"

namespace vow {
namespace {

/// Whooshes as the gun leaves the scientist's hand for the desk.
class FlightSound : public Component {
 public:
  Ref<AudioSource> source;

 private:
  void OnUpdate() override {
    // While the gun has a parent, the first test ends the check and the flag stays false. On the
    // first update without a parent, the exchange returns false and sets the flag, so the sound
    // plays; on later ones it returns true and the method leaves early. Swapping the two tests
    // would use up the flag while the gun is still in the hand.
    if (GetObject().Parent() || std::exchange(flown_, true)) return;
    source->Play();
  }

  bool flown_ = false;
};

}  // namespace

void LoveGunDay(Scene& scene) {
  using Level = LoveGunLevelContoller;
  const Day day = BuildDay(scene);
  const HallRoom room = BuildHallRoom(day);
  Object& lines = room.root.AddChild("lines");
  auto& level = day.level.Add<Level>();

  // The scientist comes up the aisle with his newest invention.
  const Actor tavro(BuildFigure(room.root, cast::Scientist(), room.set.spots.waiting[0]->Position(), 180), lines);
  level.tavro = tavro.root;
  level.tavroAnim = tavro.animator;
  level.TavroSource = tavro.source;
  level.walkPose = room.set.spots.judging;
  level.tavroGun = AddModel(tavro.Socket(Side::Right), "love gun", props::LoveGun, {0, -0.02f, 0.04f});
  level.tavroGun->Add<FlightSound>().source = level.tavroGun->Add<AudioSource>(sfx::Whoosh());
  // The pose is larger than the gun in the hand, at a scale of 1.6, and the sparkle burst below
  // takes its position from here, so moving the pose moves both.
  level.deskGunPose = room.root.AddChild("gun on the desk", hall::kDeskTop + Vec3(0.56f, 0.02f, -0.2f), {0, 235, 0});
  level.deskGunPose->SetLocalScale(1.6f);
  level.tavroGunVFX = AddHiddenEffect(room.root, effect::SparkleBurst(), level.deskGunPose->Position(), 0.6f);
  SoundOnShow(*level.tavroGunVFX, sfx::Sparkle());
  Script(tavro, "Officiant! Behold my newest invention: the Love Gun! 💘", Level::kTavroTalk1Seconds, level.tavroBubble1,
         level.tavroclip1);
  Script(tavro, "Point it at anyone, and it reads how much they truly love.", Level::kTavroTalk2Seconds,
         level.tavroBubble2, level.tavroclip2);
  Script(tavro, "A full heart is true love. An empty one... run! Good luck!", Level::kTavroTalk3Seconds,
         level.tavroBubble3, level.tavroclip3);

  // Then a man who cannot choose, between the two who want him.
  const Party trio = AddParty(
      room, {{cast::Dithering(), 0, 0.2f}, {cast::Sweetheart(), -0.62f, 0, true}, {cast::Glamour(), 0.62f, 0, true}});
  const Actor &rico = trio.people[0], &ivy = trio.people[1], &roxy = trio.people[2];
  level.couple = trio.root;
  trio.root.PlaceAt(*room.set.spots.waiting[1]);
  FillFile(room, {"Rico", "31", {{cast::Good("Charming"), cast::Bad("Can't choose")}}},
           {"Ivy or Roxy?", "?", {{cast::Good("Adores Rico"), cast::Bad("Adores a yacht")}}});
  level.TalkerSource = rico.source;
  Object& onRico = AddCloseUp(lines, 0);
  ShowWith(Script(rico, "Hi! I'm Rico. I'd like to marry... um... one of them.", Level::kManTalk1Seconds,
                  level.manBubble1, level.clip1),
           onRico);
  WhenShown(
      Script(rico, "They both say they love me. So which one?", Level::kManTalk2Seconds, level.manBubble2, level.clip2),
      InOrder({Gesturing(ivy.animator, "Shy"), Gesturing(roxy.animator, "Love")}));

  // Ivy's 94 and Roxy's 17 make Ivy the true love by the scientist's own rule that a full heart is
  // love and an empty one a warning.
  AddLoveScan(day, room, level, {.man = rico, .woman = ivy, .woman2 = roxy, .womanLove = 94, .woman2Love = 17});
  day.OnPlay(Call(level, &Level::StartAndWalk));
}

}  // namespace vow
