#include "content/cast/Actor.h"
#include "content/cast/Cast.h"
#include "content/cast/Heroine.h"
#include "content/cast/stories/MafiaFolk.h"
#include "content/days/Days.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/props/Furniture.h"
#include "content/screens/Day.h"
#include "content/screens/MinigameGate.h"
#include "content/sets/hideout/Hideout.h"
#include "engine/camera/VirtualCamera.h"
#include "game/minigames/action/mafia_escape/MafiaEscape.h"

namespace vow {
namespace {

/// He sleeps through it all.
Object& AddGuard(Object& room) {
  Object& post = AddModel(room, "hideout guard's chair", [] { return props::Chair(palette::kDarkWood, 0x2FA098); },
                          {-1.6f, 0, -0.6f}, {0, -20, 0});
  const Figure guard = BuildFigure(post, cast::SleepyGuard(), {}, 180);
  guard.root->Get<Poser>().seatHeight = props::kSeatHeight;
  guard.animator->SetRest("Sit");
  guard.animator->SetRest("Doze");

  Object& snore = AddWorldCanvas(post.AddChild("snore", {0.25f, 1.85f, -0.3f}), "snore", Vec2(200), 0.34f);
  AddImage(snore, "picture", style::Card(style::kRound)).GetObject().Add<Throb>().period = 3;
  AddImage(snore, "letters", Emoji{"💤"}, Filling(Vec2(30))).GetObject().Add<Throb>().period = 3;
  return post;
}

void AddBossTalk(const Day& day, const Hideout& hideout, MafiaChairPart& chair) {
  Object& room = hideout.root;
  const Person don = cast::MafiaBoss();
  const Actor boss(BuildFigure(room, don, {-0.1f, 0, 1.3f}, 195), day.level);

  auto& escape = day.level.Add<MafiaEscape>();
  escape.mafiaBoss = boss.root;
  escape.mafiaBossAnimator = boss.animator;
  escape.source = boss.source;
  Script(boss, "You know too much, Officiant. So do stay for a while!", MafiaEscape::kTalk1Seconds, escape.talk1,
         escape.clip1);
  Script(boss, "And no wriggling. That chair is very old and very wobbly.", MafiaEscape::kTalk2Seconds, escape.talk2,
         escape.clip2);
  escape.clipEvilLaugh = voice::EvilLaugh(boss.voice);
  escape.walkPoseInside = room.AddChild("inside", {0.42f, 0, -1.45f});
  escape.walkPoseOut = room.AddChild("outside", {-0.4f, 0, 2.8f});
  escape.walkPoseOut2 = room.AddChild("away", {4, 0, 3}, {0, 90, 0});
  escape.door = hideout.door;
  escape.doorLockSource = hideout.door.AddChild("lock").Add<AudioSource>(sfx::Lock());
  escape.cam1 = AddVirtualCamera(room, "room camera", {0.35f, 1.7f, -7.4f}, {-0.6f, 1.1f, 0}).GetObject();
  escape.cam2 = AddHiddenCamera(room, "boss camera", {-0.25f, 1.5f, -6.1f}, {0.15f, 1.3f, 0}, 46, 2);
  escape.chairCam = AddHiddenCamera(room, "chair camera", {0.2f, 1.45f, -5.5f}, {-0.55f, 0.95f, -2.1f}, 46, 2);
  escape.chairPart = chair;
  escape.gate = AddMinigameGate(
      day.level, {.title = "Break free!",
                  .picture = Emoji{"🪑"},
                  .pitch = "Rock the chair, unscrew the door and slip away.",
                  .video = {.placement = "RV_PlayMafiaMinigame", .event = "PlayMafiaMinigame", .resumeTime = true},
                  .next = Call(escape, &MafiaEscape::StartMinigame)});
}

}  // namespace

void TiedToAChairDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Suspense()});
  const Hideout hideout = BuildHideout(day.set);
  Object& room = hideout.root;
  day.AllowDirectPlay(room);

  MafiaChairPart& chair = AddChairStage(hideout, day.level, {-0.45f, 0, -2.1f}, 168);
  chair.mafia2 = AddGuard(room);
  AddBossTalk(day, hideout, chair);

  const Figure freed = BuildHeroine(room, {-0.3f, 0, -0.6f}, 232);
  freed.root->Hide();
  chair.fightCharacter = freed.root;
  chair.fightCamera = AddHiddenCamera(room, "hinge camera", {-2.6f, 1.55f, -2.9f}, {-0.5f, 0.95f, -0.35f}, 46, 0);

  const auto screws = AddHingeScrews(hideout, day.level, freed);
  chair.screw = screws.front();
  chair.screwdriver = screws.front()->screwdriver;
  EscapeMafia_Screw& last = *screws.back();
  last.finishCam = AddHiddenCamera(room, "door camera", {0, 1.55f, -5}, {0, 1.65f, 0}, 46, 1.5f);
  last.finishCharacter = freed.animator;
  last.finishPose = room.AddChild("freedom", {0, 0, 3.2f});
}

}  // namespace vow
