/*
 * Assembles the lie detector minigame under one object and fills in the LieMeter that runs it. The
 * meter is added first, because the helpers store in it the pointer, the animators, the speech
 * bubbles, the buttons and the effects that it will use. The man and woman must be built before
 * AddReactions, which takes positions and voices from them. Reactions mostly hang on objects being
 * shown: sounds, haptics and bubbles are tied to an object, and the meter receives that object.
 * Button presses go the other way, through Call, into the meter's Believe, DontBelieve, Win and
 * Fail.
 */
#include "content/sets/detector/LieDetector.h"

#include "content/cast/Actor.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/effects/EmojiBurst.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/sound/Voice.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/Room.h"
#include "content/sets/detector/DetectorShapes.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Canvas.h"

namespace vow {
namespace {

using namespace detector;

constexpr Vec3 kHerPlace{0.72f, 0, -0.3f};
constexpr float kOverHead = 1.72f;  ///< Where the emoji rise from, over his seated head.

void AddRoomAround(Object& minigame) {
  Object& room = minigame.AddChild("detector room");
  room.Add<Lighting>(Light{.haze = {0.55f, 0.5f, 0.9f, 0.1f}, .hazeStart = 6, .hazeEnd = 13, .shadowDistance = 9});
  const RoomLook look{.size = {7.5f, 4.6f, 8},
                      .paper = {0xB7A8FF, 0x7A62E0, 1.07f},
                      .floor = 0x5A4AA8,
                      .floorPattern = 0x4E3F98,
                      .tile = {0.5f, 0.5f}};
  // Puts the room's back wall at kBackWall: 1.4 - 8 / 2 gives z -2.6, so the room runs from -6.6
  // to 1.4 and the camera at -4.4 is inside it.
  AddRoom(room, "detector room", look).SetLocalPosition({0, 0, kBackWall - look.size.z / 2});
  AddModel(room, "detector studio", StudioFittings);
}

/// The red lie side on the left and the green truth side on the right, with the pointer over them.
void AddScale(Object& minigame, LieMeter& meter) {
  AddModel(minigame, "detector scale board", ScaleBoard, kScaleCentre);
  // 400 units to the metre, 2.3 by 0.74. Only the width is passed in metres below, so these
  // proportions must follow kScaleSize if it changes.
  constexpr Vec2 kUnits{920, 296};
  Object& face = AddWorldCanvas(minigame, "detector scale", kUnits, kScaleSize.x);
  face.SetLocalPosition(kScaleCentre - Vec3(0, 0, 0.045f));
  const float zone = kUnits.x * 0.42f;
  // With zones of 386.4 units this is 266.8, so each zone runs from 73.6 units off the middle to
  // the canvas's edge at 460. The strip left between them holds the rest mark. The pointer's reach
  // of 0.82 m is 328 units, well within a zone.
  const float side = (kUnits.x - zone) / 2;  ///< From the middle to each zone's.
  AddImage(face, "lie side", style::Gradient(hue::kRed.top, hue::kRed.outline, 24),
           AtCentre(-side, 0, {zone, kUnits.y}));
  AddImage(face, "truth side", style::Gradient(hue::kGreen.top, hue::kGreen.outline, 24),
           AtCentre(side, 0, {zone, kUnits.y}));
  AddImage(face, "lie mark", Emoji{"⚡"}, AtCentre(-side, 62, Vec2(120)));
  AddImage(face, "truth mark", Emoji{"✅"}, AtCentre(side, 62, Vec2(120)));
  AddTitle(face, "LIE", AtCentre(-side, -72, {zone - 40, 120}), 92);
  AddTitle(face, "TRUTH", AtCentre(side, -72, {zone - 40, 120}), 92);
  AddImage(face, "rest mark", style::Flat(kWhite.WithAlpha(0.6f), style::kRound), AtCentre(0, 0, {18, 200}));

  // Nearer the camera than the canvas, so that the pointer passes in front of the words.
  const Vec3 pointerAt{0, kPointerHeight, kScaleCentre.z - 0.1f};
  meter.lieMeterMain = AddModel(minigame, "detector pointer", Pointer, pointerAt);
  meter.lieMeterMain->Add<Throb>().amount = 0.06f;
  // Index 0 is the lie side, 1 the rest mark and 2 the truth side. The order gives lieMeterPoses
  // its meaning.
  const float reach[] = {-kPointerReach, 0, kPointerReach};
  for (int pose = 0; pose < 3; ++pose) {
    meter.lieMeterPoses[pose] = minigame.AddChild("pointer mark", pointerAt + Vec3(reach[pose], 0, 0));
  }
}

/// Blinks its lights while he talks, glows green when he is let off, and fizzes when he is shocked.
Animator& AddHelmet(const Figure& man) {
  // A child of the head, so it follows every nod. The animator sits on this object and moves the
  // shell below it, which carries the antenna and bulbs along.
  Object& helmet = man.head->AddChild("helmet");
  Object& shell = AddModel(helmet, "detector helmet", HelmetShell);
  Object& antenna = AddModel(shell, "detector antenna", Antenna, {0, 1.15f, 0});
  // kBulb is measured from the head's centre, but the parent is the antenna, so the antenna's own
  // height is taken off: 1.72 - 1.15 leaves 0.57.
  AddModel(
      antenna, "detector bulb", [] { return Bulb(0xFFE8A0, 0.25f); }, kBulb - Vec3(0, 1.15f, 0));
  // Makes a bright bulb in the plain one's place, hidden until a clip shows it. The recipe
  // captures the colour by value, so it does not depend on this call's parameter still being
  // there.
  const auto light = [&](const char* name, Color color) -> Object& {
    Object& lit = AddModel(
        antenna, std::string("detector bulb ") + name, [color] { return Bulb(color, 1); }, kBulb - Vec3(0, 1.15f, 0));
    // Slightly larger than the plain bulb, 0.23 against 0.2, so that it covers it completely.
    lit.SetLocalScale(1.15f);
    lit.Hide();
    return lit;
  };
  Object& amber = light("talking", 0xFFC94A);
  Object& green = light("let off", 0x5CE06A);
  Object& white = light("shocked", 0xD8F4FF);
  Object& blue = light("crying", 0x6CA8FA);
  Object& pink = light("pleading", 0xFF6FA0);

  auto& animator = helmet.Add<Animator>();
  // Each clip sets both the antenna's turn and the shell's position, even if only to zero. Without
  // these tracks a tilt or a rattle could be left over from the clip before.
  const Keys<Vec3> still{{0, {}}};
  animator.Add("Idle").Turn(antenna, still).Move(shell, still).Loop();
  Clip& talk = animator.Add("Talk").Turn(antenna, {{0, {0, 0, 8}}, {0.3f, {0, 0, -8}}, {0.6f, {0, 0, 8}}});
  // Lit for the first half of each 0.6 second wag: 0 to 0.3, 0.6 to 0.9 and so on, the last from
  // 2.4 to 2.7.
  for (float at = 0; at < 3; at += 0.6f) talk.Show(amber, at, at + 0.3f);
  talk.Move(shell, still).Lasts(3).Fade(0.1f);
  animator.Add("Pass")
      .Show(green, 0, 1.2f)
      .Turn(antenna, {{0, {}}, {0.3f, {0, 360, 0}, Ease::OutQuad}})
      .Move(shell, still);
  Clip& charge = animator.Add("Charge").Turn(antenna, {{0, {0, 0, 18}}, {0.1f, {0, 0, -18}}, {0.2f, {0, 0, 18}}});
  Keys<Vec3> rattle;
  // A key every 0.1 seconds up to 2.5. Sideways the shell flips on each key, while its height
  // drops to 0 on every third, so the pattern repeats only after six keys: (-0.06, 0), (0.06,
  // 0.04), (-0.06, 0.04), (0.06, 0) and so on. The last key is off centre, and the next clip's
  // `still` track brings the shell back.
  for (int i = 0; i <= 25; ++i) rattle.push_back({0.1f * float(i), {i % 2 ? 0.06f : -0.06f, i % 3 ? 0.04f : 0, 0}});
  charge.Move(shell, rattle);
  // White flashes begin half a second into the rattle, a tenth on and a tenth off: 0.5 to 0.6, 0.7
  // to 0.8, until the rattle ends.
  for (float at = 0.5f; at < 2.5f; at += 0.2f) charge.Show(white, at, at + 0.1f);
  charge.Fade(0.05f);
  animator.Add("Cry").Show(blue, 0, 4).Turn(antenna, {{0, {}}, {0.8f, {0, 0, 35}, Ease::OutBounce}}).Move(shell, still);
  animator.Add("Believe")
      .Show(pink, 0, 2.4f)
      .Turn(antenna, {{0, {0, 0, -10}}, {0.6f, {0, 0, 10}}, {1.2f, {0, 0, -10}}})
      .Move(shell, still);
  return animator;
}

// Both actors must be in place already, since the effects are positioned from where they stand
// when this runs and do not follow them later.
void AddReactions(Object& minigame, LieMeter& meter, const Actor& man, const Actor& woman, const LieTest& test) {
  const Vec3 overHim = man.root->LocalPosition() + Vec3(0, kOverHead, 0);
  meter.trueEmoji = AddEmojiBurst(minigame, Emoji{"👍"}, overHim);
  WhenShown(*meter.trueEmoji, [] { TheHaptics().Play(haptic::kLight); });
  meter.sadEmoji = AddEmojiBurst(minigame, Emoji{"😢"}, overHim);
  meter.evilLaugh = AddEmojiBurst(minigame, Emoji{"😈"}, overHim);
  SoundOnShow(*meter.evilLaugh, voice::EvilLaugh(man.voice));

  // The sparks fly from the helmet and the coil, and the room shakes.
  Timeline& shock = AddCutScene(minigame, "shock");
  Object& sparks = shock.GetObject().AddChild("sparks");
  AddEffect(sparks, effect::Sparks(), overHim - Vec3(0, 0.3f, 0), 0.8f);
  // Half a metre above the console's top, where the coil stands.
  AddEffect(sparks, effect::Sparks(), kConsole + Vec3(0, kConsoleHeight + 0.5f, 0), 0.6f);
  shock.clip.Show(sparks, 0, 1.8f).At(0, [] {
    TheHaptics().Play(haptic::kHeavy);
    TheCameraRig().Shake(4);
  });
  meter.electricVfx = shock.GetObject();
  // The zap is a source of its own on `minigame`, apart from the shock's object, and the meter is
  // given both.
  meter.electric = minigame.Add<AudioSource>(sfx::Zap());

  // Her joy outlasts one jump for joy.
  Timeline& joyful = AddCutScene(minigame, "joy");
  // Sets off her animation again two seconds into the cut scene.
  joyful.Trigger(*woman.animator, "Love", 2);
  Object& joy = joyful.GetObject();
  SoundOnShow(joy, sfx::Cheer());
  AddEffect(joy, effect::HeartBurst(), woman.root->LocalPosition() + Vec3(0, 1.6f, 0));
  AddEffect(joy, effect::ConfettiRain(), {0, 3.4f, -0.5f});
  ShowWith(joy, *woman.Say(test.joy, 4).bubble);
  meter.winCharsSounds = joy;

  // Her crying and tears come with his plea: the sound and effect are hers, the bubble is the
  // man's. This is a plain object without a timeline, so it is hidden by hand at the end.
  Object& sorrow = minigame.AddChild("sorrow");
  SoundOnShow(sorrow, voice::Cry(woman.voice));
  AddEffect(sorrow, effect::Tears(), woman.head->Position() + Vec3(0, -0.02f, -0.12f), 0.8f);
  ShowWith(sorrow, *man.Say(test.plea, 4).bubble);
  sorrow.Hide();
  meter.failCharsSounds = sorrow;
}

/// A tap on the matching answer, the first time only: the red side means a shock.
void AddFirstHint(Object& answers, Object& button) {
  Object& hint = AddHint(answers, {.target = button});
  // The flag lives on the heap, shared by any copies of the handler, and lasts as long as they do.
  // On the first showing it is true and the hint appears; from the second on it is false and the
  // hint stays off.
  WhenShown(answers, [&hint, first = std::make_shared<bool>(true)] {
    hint.SetActive(*first);
    *first = false;
  });
}

void AddButtons(Object& minigame, LieMeter& meter, const LieTest& test) {
  Object& answers = AddChoice(minigame, "",
                              {{"Believe", Call(meter, &LieMeter::Believe), hue::kGreen, icon::Tick()},
                               {"Shock", Call(meter, &LieMeter::DontBelieve), hue::kRed, Emoji{"⚡"}}});
  meter.buttonPanel = answers;
  // The button is looked up by its label, and the result is used at once, so these two words must
  // stay the same as the labels above.
  Object& first = *answers.FindChild(test.statements[0].truth ? "Believe" : "Shock");
  AddFirstHint(answers, first);
  meter.narrattiveButtons = AddChoice(minigame, test.verdict,
                                      {{test.marry, Call(meter, &LieMeter::Win), hue::kGreen, Emoji{"💍"}},
                                       {test.leave, Call(meter, &LieMeter::Fail), hue::kRed, Emoji{"💔"}}});
  // Added without a clip; the right and wrong sounds are handed over separately.
  meter.source = minigame.Add<AudioSource>();
  meter.trueSound = sfx::Right();
  meter.falseSound = sfx::Wrong();
}

}  // namespace

LieMeter& AddLieDetector(Object& minigame, const LieTest& test) {
  auto& meter = minigame.Add<LieMeter>();
  minigame.Add<HapticSource>(haptic::kMedium);
  AddRoomAround(minigame);
  AddModel(minigame, "detector console", Console, kConsole, {0, 20, 0});
  AddModel(minigame, "detector cables", Cables);
  AddModel(minigame, "detector chair", HotSeat);
  AddScale(minigame, meter);

  // Turned by 180 to face -z, toward the camera, as the chair does.
  const Actor man(BuildFigure(minigame, test.man, {}, 180), minigame);
  man.animator->SetRest("Sit");
  man.root->Get<Poser>().seatHeight = kSeatHeight;
  // Keeps the hair from poking through the helmet.
  man.hair->Hide();
  meter.charAnim = man.animator;
  // A separate animator from charAnim: this one moves only the helmet and its lights.
  meter.kaskAnim = AddHelmet(man);
  meter.manSource = man.source;
  // Lets the loop reach three separately named fields by index. If kStatements grows, this list
  // needs another field, since an entry left out would be a null pointer.
  const std::array<AudioClip*, LieMeter::kStatements> clips{&meter.clip1m, &meter.clip2m, &meter.clip3m};
  for (int n = 0; n < LieMeter::kStatements; ++n) {
    const Line line = man.Say(test.statements[n].words, 4);
    meter.bubble[n] = line.bubble;
    *clips[n] = line.clip;
    meter.truths[n] = test.statements[n].truth;
  }

  const Actor woman(BuildFigure(minigame, test.woman, kHerPlace, 200), minigame);
  woman.animator->SetRest("ArmsFolded");
  meter.womanAnim = woman.animator;

  AddReactions(minigame, meter, man, woman, test);
  AddButtons(minigame, meter, test);
  AddVirtualCamera(minigame, "detector camera", {0, 1.75f, -4.4f}, {0, 1.62f, 0.4f}, 50);
  return meter;
}

}  // namespace vow
