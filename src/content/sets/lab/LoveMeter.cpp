/*
 * Builds the love meter's objects and hands them to one LoveMeterMachine, which is left disabled
 * for the caller to start. AddLoveMeter creates the machine under `level`, gives it the couple and
 * the run's settings, and then puts the housing under `set`. The helpers hang their parts from
 * that housing and store references to them in the machine, while screens and the remark go under
 * `level`. What belongs to a later stage, such as the verdict, the two endings and the remark, is
 * built at once and hidden, so that it has just to be shown.
 */
#include "content/sets/lab/LoveMeter.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Curves.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Contraptions.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Keepsakes.h"
#include "content/props/Science.h"
#include "content/sets/lab/LoveMeterShapes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/shapes/Names.h"
#include "game/core/shapes/Visibility.h"
#include "game/minigames/investigation/love_meter/MachineRotate.h"

namespace vow {
namespace {

using namespace meter;

constexpr float kSeatApart = 0.45f;  ///< From the middle.
constexpr Vec3 kToCamera{0, 180, 0};
constexpr Color kUnlit = 0xD9CCF0;

/// Shows its objects for as long as the machine runs.
class WhileRunning : public Component {
 public:
  Ref<LoveMeterMachine> machine;
  Objects objects;

 private:
  void OnUpdate() override { SetAllActive(objects, machine->machineWork); }
};

void AddPlatform(Object& body, LoveMeterMachine& machine) {
  // It spins about its own z, so that points up. Five turns, less a little for the way home.
  Object& axle = body.AddChild("platform", {}, {-90, 0, 0});
  // Read as degrees and seconds, reaching 420 at 140 takes 3 seconds and losing it at 75 takes
  // 5.6, about the 8.5 that AddLoveMeter sets as the machine's duration, so tune them together.
  auto& spin = axle.Add<MachineRotate>();
  spin.acceleration = 140;
  spin.maxSpeed = 420;
  spin.deceleration = 75;

  // The quarter turn back undoes the axle's, so the deck lies flat and its seats can be placed
  // with y up, yet they ride round with the axle.
  Object& deck = AddModel(axle, "love meter deck", Deck, {}, {90, 0, 0});
  const Vec3 his{kSeatApart, kDeckHeight, 0}, hers{-kSeatApart, kDeckHeight, 0};
  machine.manChair = AddModel(
      deck, "love meter blue seat", [] { return Seat(0x4F9CF8); }, his);
  machine.womanChair = AddModel(
      deck, "love meter red seat", [] { return Seat(0xF2487A); }, hers);
  // The poses hang from the body and stay put while the deck turns, so they match the seats just
  // when the deck is back at its starting angle.
  machine.ManSitPose = body.AddChild("his seat", his, kToCamera);
  machine.WomanSitPose = body.AddChild("her seat", hers, kToCamera);
  machine.ManPose = body.AddChild("his place", {kSeatApart, 0, -1.45f}, kToCamera);
  machine.WomanPose = body.AddChild("her place", {-kSeatApart, 0, -1.45f}, kToCamera);
}

float HeartDistance(Vec2 point) {
  static const Outline heart = HeartOutline(0.96f, 80);
  return OutlineDistance(heart, point);
}

void AddGauge(Object& body, LoveMeterMachine& machine) {
  constexpr float kSide = 600;
  // The heart is drawn at 0.96 of the half side, so the division brings it to kGaugeRadius: the
  // canvas is 1.54 metres wide, and 0.77 * 0.96 = 0.74. Change this 0.96 together with the one in
  // HeartDistance, or the heart no longer fits its gold frame.
  Object& gauge = AddWorldCanvas(body, "gauge", Vec2(kSide), 2 * kGaugeRadius / 0.96f);
  gauge.SetLocalPosition(kGaugeCentre);
  const Silhouette heart{HeartDistance};
  AddImage(gauge, "glass", {{.source = heart, .color = 0x5A2A9A, .bottom = 0x34165E}});
  machine.fill = AddImage(gauge, "love", {{.source = heart, .color = 0xFF8FB4, .bottom = 0xFF2460}});
  machine.fill->fillFrom = FillFrom::Bottom;
  machine.fill->fillAmount = 0;

  // Turns a share of the height, counted from the bottom, into an offset from the middle: 0.6
  // would give (0.6 - 0.5) * 600 = 60. The title "60" below is fixed text and doesn't follow
  // kTrueLove.
  const float passMark = (float(LoveMeterMachine::kTrueLove) - 0.5f) * kSide;
  for (int dash = -4; dash <= 4; ++dash) {
    AddImage(gauge, "pass mark", style::Flat(hue::kGreen.top, style::kRound),
             AtCentre(62 * float(dash), passMark, {42, 13}));
  }
  AddImage(gauge, "true love", style::Outlined(icon::Tick(), hue::kGreen.outline), AtCentre(135, 145, Vec2(130)))
      .color = hue::kGreen.top;
  AddTitle(gauge, "60", AtCentre(-135, 135, {200, 120}), 96).color = hue::kGreen.top;
  machine.valueText = AddTitle(gauge, "%0", AtCentre(0, -45, {380, 170}), 140);

  KeepBubblesOff(AddElement(gauge, "reading", AtCentre(0, 40, {460, 340})));

  machine.colorAlpha.color = kUnlit;
  const Mesh lamp = Model("love meter lamp", [] { return props::Heart(kWhite).Scale(0.18f).Glow(0.5f); });
  for (int index = 0; index < 3; ++index) {
    machine.heartRenderer[index] = body.AddChild("lamp", LampPlace(index)).Add<MeshRenderer>(lamp, kUnlit);
  }
}

void AddLever(Object& body, Object& level, LoveMeterMachine& machine) {
  Object& lever = body.AddChild("lever", kLeverPivot, {12, 0, 0});
  AddModel(lever, "love meter lever", Lever);
  lever.tag = kLeverTag;
  // Reaches from 0.15 below the pivot to 0.65 above it, well past the knob at 0.42, and is far
  // wider than the rod, so a rough touch still lands on it.
  AddBoxCollider(lever, {0.6f, 0.8f, 0.4f}, {0, 0.25f, 0});
  machine.machineArm = lever;
  machine.machineArmOpenPose = body.AddChild("lever pulled", kLeverPivot, {-72, 0, 0});

  Object& knob =
      AddModel(lever, "love meter knob", [] { return props::Heart(0xFF2450).Scale(0.14f); }, {0, kLeverLength, 0});
  knob.Add<Throb>().amount = 0.1f;
  machine.tutorial = AddHint(AddScreen(level, "lever hint"), {.target = knob});
  machine.tutorial->Hide();
}

void AddFireworks(Object& body, LoveMeterMachine& machine) {
  auto& running = machine.GetObject().Add<WhileRunning>();
  running.machine = machine;
  for (const float side : {-1.f, 1.f}) {
    // Scaling x by -1 or 1 gives the left or right tank's top, and the coil's height lifts the
    // sparks to its tip.
    const Vec3 ball = kTankTop * Vec3(side, 1, 1) + kUp * props::kCoilHeight;
    running.objects.emplace_back(AddHiddenEffect(body, effect::Sparks(), ball));
    running.objects.emplace_back(AddHiddenEffect(body, effect::Hearts(), {side * 0.9f, 1.2f, 0.4f}));
  }
}

void AddVerdict(Object& body, Object& level, LoveMeterMachine& machine, const LoveTest& test) {
  Object& judge = AddScreen(level, "judge");
  AddButton(judge, {"Reject", hue::kRed, icon::Cross()}, AtBottom(-261), Call(machine, &LoveMeterMachine::Reject));
  AddButton(judge, {"Approve", hue::kGreen, icon::Tick()}, AtBottom(261), Call(machine, &LoveMeterMachine::Approve));
  judge.Hide();
  machine.JudgeUI = judge;

  Object& joy = body.AddChild("joy", {0, 0, -1.5f});
  SoundOnShow(joy, sfx::Cheer());
  AddEffect(joy, effect::HeartBurst(), {0, 1.5f, 0});
  AddEffect(joy, effect::ConfettiRain(), {0, 3.4f, 0});
  joy.Hide();
  machine.happySounds = joy;

  Object& sorrow = body.AddChild("sorrow", {0, 0, -1.75f});
  SoundOnShow(sorrow, voice::Cry(test.man.voice));
  for (const float side : {-1.f, 1.f}) AddEffect(sorrow, effect::Tears(), {side * kSeatApart, 1.27f, 0});
  sorrow.Hide();
  machine.crySounds = sorrow;
}

/// The remark is made in a closer shot, which comes and goes with its bubble.
void AddRemark(Object& body, Object& level, LoveMeterMachine& machine, const LoveTest& test) {
  Object& talk = level.AddChild("remark");
  const Actor speaker(test.womanSpeaks ? test.woman : test.man, talk);
  const Figure& listener = test.womanSpeaks ? test.man : test.woman;
  const Line line = speaker.Say(test.remark, LoveMeterMachine::kRemarkSeconds);
  // Shown inside `talk`, which is hidden below, so that showing `talk` brings bubble, camera and
  // gesture together.
  line.bubble->Show();
  // `talk` hangs from `level`, so points measured from the machine's body have to be converted
  // first.
  AddVirtualCamera(talk, "remark camera", body.ToWorld({0, 2.45f, -5.6f}), body.ToWorld({0, 1.7f, 0})).blendIn = 0.7f;
  WhenStarted(talk, Gesturing(listener.animator, "Angry"));
  talk.Hide();
  machine.talkUI = talk;
  machine.womanTalk = test.womanSpeaks;
  machine.source = speaker.source;
  machine.source->clip = line.clip;
}

}  // namespace

LoveMeter AddLoveMeter(Object& set, Object& level, const LoveTest& test) {
  Object& workings = level.AddChild("love meter workings");
  auto& machine = workings.Add<LoveMeterMachine>();
  machine.SetEnabled(false);
  workings.Add<HapticSource>(haptic::kLight);
  machine.machineSource = workings.Add<AudioSource>(sfx::LoveMeterRun());
  machine.targetValue = test.love;
  machine.duration = 8.5f;
  machine.man = test.man.root;
  machine.woman = test.woman.root;
  machine.manAnim = test.man.animator;
  machine.womanAnim = test.woman.animator;
  // The sitting poses are already at the deck's height, so the Poser needs just the seat's height
  // above the deck.
  for (const auto& sitter : {machine.man, machine.woman}) sitter->Get<Poser>().seatHeight = kSeatHeight;

  Object& body = AddModel(set, "love meter", Housing);
  AddPlatform(body, machine);
  AddGauge(body, machine);
  AddLever(body, level, machine);
  AddFireworks(body, machine);
  AddVerdict(body, level, machine, test);
  AddRemark(body, level, machine, test);

  return {machine, AddHiddenCamera(body, "love meter camera", {0, 2.6f, -6.5f}, {0, 1.6f, 0}, 50, 1.2f)};
}

}  // namespace vow
