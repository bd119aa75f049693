#include "content/cast/Heroine.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/gestures/Gestures.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/park/Sneak.h"
#include "engine/animation/Animator.h"
#include "engine/camera/PathFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"

namespace vow {
namespace {

/// Metres along the walk's path: where she sets off, where she has caught them, and where they stand.
constexpr float kSetOff = 2, kCaught = 15, kPair = 18.5f;
/// The needle's lean at the start, in degrees to the calm side.
constexpr float kCalmStart = 60;

/// A half dial, calm on the left and alarmed on the right, whose needle is the rules' `rotatePoint`.
Object& AddNeedle(Object& level, CheaterBusterController& rules) {
  Object& screen = AddScreen(level, "suspicion");
  Object& card = AddImage(screen, "dial", style::Card(40, 0xB88CFF), AtBottom(0, 230, {560, 260})).GetObject();
  constexpr Vec2 kHub{0, -80};
  constexpr float kReach = 170;
  constexpr int kDots = 11;
  for (int dot = 0; dot < kDots; ++dot) {
    const float share = float(dot) / float(kDots - 1);
    const float angle = glm::radians(180 - 180 * share);
    const Color tone = share < 0.5f ? Color(0x35BC42) : share < 0.75f ? Color(0xFFA526) : Color(0xEE3556);
    AddImage(card, "dial mark", style::Flat(tone, style::kRound),
             AtCentre(kHub.x + kReach * std::cos(angle), kHub.y + kReach * std::sin(angle), Vec2(30)));
  }
  AddLabel(card, "😎", AtCentre(-220, -60, {80, 80}), 60);
  AddLabel(card, "😱", AtCentre(220, -60, {80, 80}), 60);
  Object& needle = AddImage(card, "needle", style::Flat(style::kInk, style::kRound),
                            {.at = kHub, .size = {18, 150}, .pivot = anchor::kBottom})
                       .GetObject();
  needle.SetLocalEuler({0, 0, kCalmStart});
  AddImage(card, "hub", style::Flat(style::kInk, style::kRound), AtCentre(kHub.x, kHub.y, Vec2(44)));
  rules.rotatePoint = needle;
  screen.Hide();
  return screen;
}

/// Four corners and a button, as a phone's camera shows.
Object& AddViewfinder(Object& level, CheaterBusterController& rules) {
  Object& panel = AddScreen(level, "viewfinder");
  for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 at = corner * Vec2(400, 470) + Vec2(0, 120);
    AddImage(panel, "viewfinder corner", style::Flat(kWhite, 4), AtCentre(at.x - corner.x * 40, at.y, {90, 12}));
    AddImage(panel, "viewfinder corner", style::Flat(kWhite, 4), AtCentre(at.x, at.y - corner.y * 40, {12, 90}));
  }
  AddTitle(panel, "Caught you! 📸", AtTop(0, 340));
  AddButton(panel, {.label = "Snap it!", .icon = Emoji{"📸"}, .throbs = true}, AtBottom(0, 200),
            Call(rules, &CheaterBusterController::PhotoPress));
  panel.Hide();
  return panel;
}

Object& AddFlash(Object& level) {
  Object& flash = AddScreen(level, "flash", UiLayer::Panels);
  AddImage(flash, "flash", style::Flat(Color(kWhite).WithAlpha(0.85f)), Filling());
  SoundOnShow(flash, sfx::CameraShutter());
  WhenShown(flash, Call(flash.Add<HapticSource>(haptic::kHeavy), &HapticSource::Play));
  flash.Hide();
  return flash;
}

}  // namespace

Sneak AddSneak(const Park& park, Object& level, const SneakCast& cast) {
  Object& workings = level.AddChild("sneak workings");
  auto& rules = workings.Add<CheaterBusterController>();
  rules.SetEnabled(false);
  auto& buzz = workings.Add<HapticSource>(HapticClip{0.35f, 0.5f});
  buzz.loop = true;

  // She creeps along the path, bent low.
  Object& walker = park.AddSpot("heroine", kSetOff);
  auto& follower = walker.Add<PathFollower>();
  follower.path = park.path;
  follower.distance = Park::kStart + kSetOff;
  const Figure heroine = BuildHeroine(walker);
  heroine.animator->SetOverrides(Recast({{"Walk", "Sneak"}}));
  rules.mainCharPose = walker;
  rules.pathFollower = follower;
  rules.charAnim = heroine.animator;
  rules.finishPose = park.AddSpot("caught them", kCaught);

  // The pair wait at the path's bend, turned to each other, and do not look back while she is careful.
  Object& meeting = park.AddSpot("meeting", kPair, 0.3f);
  const Figure groom = BuildFigure(meeting, cast.groom, {0.4f, 0, 0}, -80);
  const Figure other = BuildFigure(meeting, cast.other, {-0.4f, 0, 0}, 80);
  rules.boyAnim = groom.animator;
  rules.femaleAnim = other.animator;
  WhenStarted(meeting, Gesturing(groom.animator, "Love"));
  WhenStarted(meeting, Gesturing(other.animator, "Laugh"));
  AddEffect(meeting, effect::Hearts(), {0, 2.1f, 0}, 0.5f);

  Object& see = AddHiddenCamera(meeting, "on the pair", {0.5f, 1.7f, -4.2f}, {0, 1.1f, 0}, 50);
  rules.seeCam = see;
  rules.followCam = AddVirtualCamera(walker, "following", {}, kForward, 56)
                        .Chase(walker, {0.3f, 2.6f, -4.2f}, {0, 0.9f, 3}, 0.2f)
                        .GetObject();
  rules.followCam->Hide();
  // Both from where she stops, a few metres back down the path: over her shoulder, and zoomed in past her.
  rules.bustedCam = AddHiddenCamera(meeting, "over her shoulder", {0.9f, 1.9f, -5.4f}, {0, 1.1f, 0}, 46);
  rules.photoCam = AddHiddenCamera(meeting, "photo view", {0.25f, 1.5f, -3.3f}, {0, 1.15f, 0}, 44);
  rules.limitPanel = AddNeedle(level, rules);
  rules.tutorial = AddHint(AddScreen(level, "hold hint"), {.move = HintMove::Hold, .at = {0, -300}});
  rules.tutorial->Hide();
  rules.becarefulUI = AddBanner(AddScreen(level, "careful"), "Careful! They'll see you! 👀", hue::kRed);
  rules.becarefulUI->Hide();
  rules.cameraUI = AddViewfinder(level, rules);
  rules.photoEffect = AddFlash(level);
  return {rules, see};
}

}  // namespace vow
