/*
 * Stages a wedding that stops when the officiant shows a photo of the groom kissing the baker. The
 * photo is a real picture of a small scene built for it, printed on a card in the officiant's
 * hand. An ordinary couple comes first, and the reveal starts only when the second one arrives.
 * The controller runs the talk and the cameras, while two timelines made here hold the couple's
 * poses.
 */
#include "content/cast/stories/LoveTriangle.h"
#include "content/ceremony/Hall.h"
#include "content/ceremony/Officiant.h"
#include "content/ceremony/ProgressDots.h"
#include "content/days/Days.h"
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/props/Props.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Portrait.h"
#include "game/ceremony/special/CheaterWedding.h"

namespace vow {
namespace {

/// The groom kisses the baker, over his own wedding cake.
Texture Snapshot(Object& owner) {
  // The bakery is hidden at once so that it never shows in the hall; it exists only to be
  // photographed. Both figures are frozen in the kiss, because the picture is a single still, and
  // their shadows are hidden.
  Object& bakery = owner.AddChild("bakery");
  bakery.Hide();
  const auto pose = [&](const Person& person, Vec3 position, float yaw) {
    const Figure figure = BuildFigure(bakery, person, position, yaw);
    figure.root->Get<Poser>().Freeze("Kiss", 1);
    figure.shadow->Hide();
  };
  pose(cast::CheatingGroom(), {0.27f, 0, 0}, -112);
  pose(cast::Baker(), {-0.26f, 0.07f, 0}, 112);
  AddModel(bakery, "cake", props::Cake, {-0.5f, 0.4f, -0.6f}).SetLocalScale(0.8f);
  // Each heart packs four values: x, y, size and tilt. The first stands at 0.05 across and 1.82
  // up, at 0.13 of full size, tilted by -10 degrees.
  for (const Vec4& heart :
       {Vec4(0.05f, 1.82f, 0.13f, -10), Vec4(0.3f, 1.95f, 0.08f, -25), Vec4(0.56f, 1.8f, 0.06f, 15)}) {
    AddModel(bakery, "photo heart", [] { return props::Heart(); }, {heart.x, heart.y, -0.2f}, {0, 0, heart.w})
        .SetLocalScale(heart.z);
  }
  return Texture(Portrait{
      .subject = bakery, .eye = {0, 1.4f, -3.2f}, .lookAt = {0, 1.24f, 0}, .background = 0xBDE8FF, .size = {640, 640}});
}

/// Hidden, in her right hand.
Object& AddPhoto(const Actor& officiant, Object& owner) {
  Object& photo = AddUprightGrip(officiant, Side::Right).AddChild("photo", {0.15f, 0.22f, 0.06f}, {0, 180, -6});
  Object& print = AddWorldCanvas(photo, "print", {700, 840}, 0.42f);
  AddImage(print, "paper", style::Flat(kWhite, 16), Filling());
  // The picture is shown at the 640 by 640 it was taken at, which leaves 30 on each side of the
  // 700 wide card and room for the caption below.
  AddImage(print, "snapshot", Snapshot(owner), AtTop(0, 350, Vec2(640)));
  AddLabel(print, "Yesterday's \"cake tasting\"", AtBottom(0, 90, {600, 100}), 48);
  photo.Hide();
  return photo;
}

}  // namespace

void PhotoDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  hall.AddCouple(cast::CoupleOf("Amara"));
  const Couple couple =
      hall.AddCouple({.man = {cast::CheatingGroom(), 33, {{{"Sweet tooth", false}, {"Never home", false}}}},
                      .woman = {cast::CheatedBride(), 29, {{{"Faithful"}, {"Patient"}}}},
                      .approve = false});
  // This couple's day ends with the photo and not with a stamp, so its progress dot is marked
  // differently.
  hall.dots.MarkWithoutStamp(couple.controller);
  const Actor &lance = couple.man, &nora = couple.woman;
  const Actor officiant = AddOfficiant(hall);

  // When the reveal appears, the action below clears the desk camera's own blend-in. Waiting until
  // then leaves it in place for the first couple.
  auto& reveal = couple.OnArrival<CheaterWedding>();
  reveal.camBrain = day.rig;
  WhenShown(reveal.GetObject(),
            [desk = Ref<VirtualCamera>(hall.deskCam.Get<VirtualCamera>())] { desk->blendIn.reset(); });
  reveal.man = lance.animator;
  // The groom's cry gets a source of its own on the reveal's object, while the bride and the
  // officiant use the ones they already have.
  reveal.sourceMan = reveal.GetObject().Add<AudioSource>(voice::Cry(lance.voice));
  reveal.woman = nora.animator;
  reveal.sourceWoman = nora.source;
  reveal.mainCharacterAnim = officiant.animator;
  reveal.sourceChar = officiant.source;
  reveal.photo = AddPhoto(officiant, couple.scripts);
  reveal.cameraJudge =
      AddHiddenCamera(couple.scripts, "on the officiant", {0.2f, 1.8f, -0.65f}, {0.2f, 1.55f, -3.1f}, 52);
  reveal.cameraPhoto =
      AddHiddenCamera(couple.scripts, "on the photo", {0.43f, 1.66f, -1.78f}, {0.43f, 1.63f, -2.8f}, 52);
  WhenShown(*reveal.cameraPhoto, InOrder({Sounding(sfx::Shock()), Reacting(hall.guests, Reaction::Gasp)}));

  Timeline& caught = AddCutScene(couple.scripts, "caught");
  // The groom squirms for the first 14 seconds. The bride joins in with a gasp at 5, and her anger
  // takes over at 14, exactly when the gasp ends, so the two holds never compete for her animator.
  caught.Hold(*lance.animator, "Nervous", 0, 14)
      .Hold(*nora.animator, "Gasp", 5, 14)
      .Hold(*nora.animator, "Angry", 14, 17);
  reveal.photoUI = AddChoice(couple.scripts, "Wait. You have seen that moustache before...",
                             {{"Show the photo",
                               InOrder({Sounding(sfx::CameraShutter()), Call(reveal, &CheaterWedding::ShowPhoto),
                                        Showing(caught.GetObject())}),
                               hue::kGold, Emoji{"📸"}}});

  Timeline& hurry = AddCutScene(couple.scripts, "hurry");
  // The excuse has no field in the controller, so it is made with Say instead of Script. Its
  // bubble and its timeline both appear with the photo choice, and the timeline plays the clip and
  // his talking gesture.
  const Line excuse = lance.Say("Be quick! I have another cake tasting at five.");
  ShowWith(*reveal.photoUI, hurry.GetObject());
  ShowWith(*reveal.photoUI, *excuse.bubble);
  hurry.Hold(*lance.animator, "Talk", 0, 3).clip.At(0, Sounding(excuse.clip));

  Script(officiant, "Cake tasting? I have a picture of that.", CheaterWedding::kTalk1Seconds, reveal.talkBubble1,
         reveal.clip1w);
  Script(officiant, "Lance, that is NOT the cake.", CheaterWedding::kTalk2Seconds, reveal.talkBubble2, reveal.clip2w);
  Object& parting = Script(nora, "ELEVEN tastings! I'm having him followed.", CheaterWedding::kWomanSeconds,
                           reveal.talkBubble3, reveal.clipWoman);
  WhenShown(parting, Reacting(hall.guests, Reaction::Clap));
  // Makes her parting line look angry without the controller needing to know about it.
  nora.animator->SetOverrides(Recast({{"Talk", "AngryTalk"}}));
}

}  // namespace vow
