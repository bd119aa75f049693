/*
 * Sets up two scenes in the hideout: a guard dozing on a chair, and the boss's talk that leads
 * into the escape minigame. AddBossTalk creates the MafiaEscape component early, because the
 * figure, lines, sounds, poses and cameras are all handed to its fields. The gate is made last and
 * calls back into the component.
 */
#include "content/cast/Actor.h"
#include "content/cast/Cast.h"
#include "content/cast/stories/MafiaFolk.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/props/Furniture.h"
#include "content/sets/hideout/Hideout.h"
#include "engine/camera/VirtualCamera.h"
#include "game/minigames/action/mafia_escape/MafiaEscape.h"

namespace vow {

// The guard and the snore are children of the chair, which is returned, so moving it takes them
// along.
Object& AddSleepyGuard(const Hideout& hideout) {
  Object& post = AddModel(hideout.root, "hideout guard's chair",
                          [] { return props::Chair(palette::kDarkWood, 0x2FA098); }, {-1.6f, 0, -0.6f}, {0, -20, 0});
  const Figure guard = BuildFigure(post, cast::SleepyGuard(), {}, 180);
  // The same constant belongs to the chair's model, so he sits on the seat and not above or in it.
  guard.root->Get<Poser>().seatHeight = props::kSeatHeight;
  guard.animator->SetRest("Sit");
  guard.animator->SetRest("Doze");

  Object& snore = AddWorldCanvas(post.AddChild("snore", {0.25f, 1.85f, -0.3f}), "snore", Vec2(200), 0.34f);
  // Both images have the same period, so the bubble and its letters throb in step.
  AddImage(snore, "picture", style::Card(style::kRound)).GetObject().Add<Throb>().period = 3;
  AddImage(snore, "letters", Emoji{"💤"}, Filling(Vec2(30))).GetObject().Add<Throb>().period = 3;
  return post;
}

// The gate is taken by value: the video and the next step are set on a copy, and the caller's own
// stays as it was.
MafiaEscape& AddBossTalk(const Day& day, const Hideout& hideout, MafiaChairPart& chair, Gate gate) {
  Object& room = hideout.root;
  const Person don = cast::MafiaBoss();
  const Actor boss(BuildFigure(room, don, {-0.1f, 0, 1.3f}, 195), day.level);

  auto& escape = day.level.Add<MafiaEscape>();
  escape.mafiaBoss = boss.root;
  escape.mafiaBossAnimator = boss.animator;
  escape.source = boss.source;
  // The length is the minigame's own constant, so a change there reaches the line too.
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
  gate.video = {.placement = "RV_PlayMafiaMinigame", .event = "PlayMafiaMinigame", .resumeTime = true};
  // Has to be set before AddMinigameGate is given the gate.
  gate.next = Call(escape, &MafiaEscape::StartMinigame);
  escape.gate = AddMinigameGate(day.level, gate);
  return escape;
}

}  // namespace vow
