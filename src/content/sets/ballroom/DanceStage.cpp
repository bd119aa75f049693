/*
 * Assembles the dance: the ballroom with its two dancers and two cameras under the set, and the
 * controller with its screen under the level. AddDanceStage builds the room first, then fills in
 * the controller's references to the dancers, the finish camera, the sounds and the bar. Room,
 * screen and cameras start hidden and the controller disabled, so that the caller decides when the
 * dance begins. The bow hangs on the finish camera.
 */
#include "content/sets/ballroom/DanceStage.h"

#include "content/cast/Actor.h"
#include "content/cast/Heroine.h"
#include "content/ceremony/CutScenes.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/ballroom/Ballroom.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Image.h"
#include "game/minigames/action/first_dance/DanceLearnController.h"

namespace vow {
namespace {

using Zone = DanceLearnController::Zone;

/// Out of sight of the hall.
constexpr Vec3 kBallroomAt{0, 0, 60};
/// The bar's own units, in which the zones are measured, and how large one is on the screen.
constexpr float kBarLength = 400;
constexpr float kBarHeight = 44;
constexpr float kBarScale = 2.2f;
/// Where the sweep turns back: inside the red ends, so that they can be reached.
constexpr float kSweepEnd = 190;

// Turns bar units, with 0 in the middle, into fractions of the bar's width: -200 gives 0 and 100
// gives 0.75. The full height is kept.
Rect Span(float from, float to) { return {{from / kBarLength + 0.5f, 0}, {to / kBarLength + 0.5f, 1}}; }

/// Red at the ends, yellow, and green in the middle, in a dark rounded track.
Picture ZonedTrack() {
  const auto band = [](float edge, Color top, Color bottom) {
    return Coat{.source = RoundedRect{8}, .color = top, .bottom = bottom, .part = Span(-edge, edge)};
  };
  // Later coats cover earlier ones, so the zones go from widest to narrowest: red spans nearly the
  // whole bar and shows where yellow and green leave it bare.
  Picture track = style::Card(style::kRound);
  track.coats.push_back({.source = RoundedRect{style::kRound}, .color = 0x3C1F80, .grow = Vec2(-4)});
  // Reaches 192 to either side, so the needle's turning point at 190 is still on red.
  Coat red = band(kBarLength / 2 - 8, hue::kRed.top, hue::kRed.bottom);
  red.source = RoundedRect{style::kRound};
  red.grow = Vec2(0, -8);
  track.coats.push_back(red);
  Coat yellow = band(DanceLearnController::kRedEdge, hue::kGold.top, hue::kGold.bottom);
  yellow.grow = Vec2(0, -8);
  track.coats.push_back(yellow);
  Coat green = band(DanceLearnController::kGreenEdge, hue::kGreen.top, hue::kGreen.bottom);
  green.grow = Vec2(0, -4);
  track.coats.push_back(green);
  track.coats.push_back({.source = RoundedRect{style::kRound},
                         .color = kWhite.WithAlpha(0.35f),
                         .grow = Vec2(-14, -8),
                         .part = {{0, 0.6f}, {1, 0.85f}}});
  return track;
}

/// A white needle with a heart on top, which rides along the bar.
Picture Needle() {
  return {{.source = RoundedRect{style::kRound},
           .color = style::kInk,
           .grow = Vec2(3),
           .part = {{0.35f, 0}, {0.65f, 0.7f}}},
          {.source = RoundedRect{style::kRound}, .color = kWhite, .part = {{0.35f, 0}, {0.65f, 0.7f}}},
          {.source = Emoji{"💗"}, .part = {{0, 0.55f}, {1, 1}}}};
}

struct DanceBar {
  Ref<Object> needle, leftEnd, rightEnd, middle;
};

DanceBar AddDanceBar(Object& screen) {
  Object& bar = AddImage(screen, "dance bar", ZonedTrack(), AtBottom(0, 400, {kBarLength, kBarHeight})).GetObject();
  // Everything inside is placed in bar units and grows with the bar, so the needle's travel
  // matches the painted zones; 400 units become 880 on the screen.
  bar.SetLocalScale(kBarScale);
  Object& needle = AddImage(bar, "needle", Needle(), {.at = {-kSweepEnd, 14}, .size = {40, 80}}).GetObject();
  return {needle, AddElement(bar, "left end", {.at = {-kSweepEnd, 14}}),
          AddElement(bar, "right end", {.at = {kSweepEnd, 14}}),
          AddElement(bar, "green", {.size = {2 * DanceLearnController::kGreenEdge, kBarHeight}})};
}

/// Applause, confetti and her delight, while the finish camera is live.
void AddBow(Object& room, Object& camera, const Figure& heroine, const Actor& partner) {
  Timeline& bow = AddCutScene(room, "bow");
  AddEffect(bow.GetObject(), effect::ConfettiRain(), {0, 3.2f, 0});
  AddEffect(bow.GetObject(), effect::Hearts(), {0, 1.6f, 0});
  SoundOnShow(bow.GetObject(), sfx::Applause());
  AddLine(bow, 0.6f, 3, partner, "Not one toe stepped on! 😍", "Cheer");
  bow.Hold(*heroine.animator, "Clap", 0.3f);
  // Tied to the camera, the bow needs no start of its own: showing the camera sets it off.
  ShowWith(camera, bow.GetObject());
}

}  // namespace

DanceStage AddDanceStage(Object& set, Object& level, const Person& partner) {
  const Ballroom ballroom = AddBallroom(set, kBallroomAt);
  Object& room = *ballroom.root;
  room.Hide();
  // Under `level`, so that neither hiding the room nor its distant place affects the controller
  // and its screen.
  Object& workings = level.AddChild("dance");
  // Raised by 0.1, as the tops of the lit squares are at 0.095; 180 turns the dancers to face -z.
  const Figure heroine = BuildHeroine(room, {-0.5f, 0.1f, 0}, 180);
  const Actor woman(BuildFigure(room, partner, {0.5f, 0.1f, 0}, 180), workings);

  // Stands beyond the near wall, which is at z = -6; this works because the walls are unseen from
  // outside.
  Object& camera = AddHiddenCamera(room, "dance floor", {0, 2.3f, -6.4f}, {0, 1.05f, 0.3f}, 44, 0);
  Object& finishCam = AddHiddenCamera(room, "the bow", {1.1f, 1.35f, -2.6f}, {0, 1.25f, 0}, 50, 1.2f);
  AddBow(room, finishCam, heroine, woman);

  auto& learn = workings.Add<DanceLearnController>();
  learn.SetEnabled(false);
  learn.hapticSource = workings.Add<HapticSource>();
  learn.source = workings.Add<AudioSource>();
  learn.greenSound = sfx::Ding();
  learn.yellowSound = sfx::Tick();
  learn.redSound = sfx::Wrong();
  learn.mainChar = heroine.animator;
  learn.womanAnim = woman.animator;
  learn.finishCam = finishCam;

  Object& screen = AddScreen(workings, "dance screen");
  screen.Hide();
  learn.canvas = screen;
  const DanceBar bar = AddDanceBar(screen);
  learn.PointPose = bar.needle;
  learn.posleft = bar.leftEnd;
  learn.posright = bar.rightEnd;
  learn.fillImage = AddBar(screen, "progress", AtTop(0, 330), hue::kPink, Emoji{"💃"}).fill;
  learn.greenWord = AddStamp(screen, "Perfect! 💖", hue::kGreen, AtBottom(0, 600));
  learn.yellowWord = AddStamp(screen, "Nice!", hue::kGold, AtBottom(0, 600));
  SoundOnShow(*learn.greenWord, sfx::Sparkle());
  learn.tutorial = AddHint(screen, {.move = HintMove::Tap, .target = bar.middle, .at = {0, 40}});
  // `learn` is a plain reference to a component on `workings`, so it must not be used once `level`
  // is gone.
  return {room, camera, learn};
}

}  // namespace vow
