/*
 * Runs the tutorial wedding: a cat guide explains the rules, the first couple arrives, and after
 * the signing the heroine picks an outfit and holds the ceremony. Control passes along a chain of
 * hidden objects. The guide's last page shows the queue, the couple's event holds the ceremony
 * stage, and the dressing panel leads from the nervous opening to the wedding timeline.
 */
#include "content/cast/Heroine.h"
#include "content/ceremony/Certificate.h"
#include "content/ceremony/CutScenes.h"
#include "content/ceremony/Hall.h"
#include "content/ceremony/HallLessons.h"
#include "content/days/Days.h"
#include "content/screens/tutorial/CatGuide.h"
#include "content/screens/tutorial/SkinPanel.h"
#include "game/core/tutorial/Tutorials.h"

namespace vow {
namespace {

constexpr Vec3 kMirrorShot{0, 1.95f, -1.12f}, kHeroineWaist{0, 1.4f, -3.1f};
constexpr float kMirrorFieldOfView = 70;

void AddSkipButton(Timeline& timeline, float talkEnds) {
  Object& screen = AddScreen(timeline.GetObject(), "talk skip");
  auto& skip = screen.Add<TimelineSkipTalk>();
  skip.timeline = timeline;
  // The jump goes to the end of the talk and not to the end of the timeline, so what follows the
  // talk still plays.
  skip.targetTime = talkEnds;
  AddButton(screen, {"Skip talk", hue::kBlue, icon::Skip()},
            {.anchor = anchor::kBottomRight, .at = {-240, 140}, .size = {410, 124}},
            Call(skip, &TimelineSkipTalk::JumpToTime));
}

Timeline& AddWedding(const Couple& couple, const Actor& heroine) {
  // Each value is the second at which one part ends and the next begins, so moving one shifts both
  // neighbours. The whole scene lasts kKiss + 4.5 = 15.5 seconds.
  constexpr float kHis = 2.9f, kHers = 5.7f, kBlessing = 8.5f, kKiss = 11;
  Timeline& timeline = AddApprovalCutScene(couple, kKiss + 4.5f, CutSceneEnd::Signal);
  AddShot(timeline, 0, kHis, {kMirrorShot, {0, 1.85f, -1.22f}, kHeroineWaist, kMirrorFieldOfView});
  AddLine(timeline, 0.2f, kHis, heroine, "Dear friends! Let's hear the vows.");
  AddVow(timeline, kHis, kHers, couple, Who::Man, "I vow to always hold the umbrella.");
  AddVow(timeline, kHers, kBlessing, couple, Who::Woman, "And I vow to be your sunshine! 🌞");
  AddShot(timeline, kBlessing, kKiss, {{0.5f, 1.9f, -0.9f}, {0.2f, 1.9f, -1.2f}, {0, 1.6f, -3.1f}, 54});
  AddLine(timeline, kBlessing, kKiss, heroine, "You're married! Now kiss! 💍", "HappyTalk");
  AddKiss(timeline, kKiss, couple);
  // Passing kKiss makes the button land at second 11, so a player who skips the vows still sees
  // the kiss.
  AddSkipButton(timeline, kKiss);
  return timeline;
}

/// After the signing the heroine dresses, and then holds the wedding.
void AddCeremony(const Hall& hall, const Couple& couple) {
  Object& stage = couple.scripts.AddChild("ceremony");
  const Actor heroine(BuildHeroine(stage), stage);
  heroine.root->PlaceAt(*hall.set.spots.officiant);

  hall.desk.certificate.stampDelay = 1.2f;

  TutorialLevelClothPart& dressing = AddSkinPanel(stage, heroine);
  auto& nerves = stage.AddChild("nerves").Add<Timeline>();
  // Ends at kMirrorShot with the same target and field of view with which the wedding's first shot
  // begins, so the view carries over from one timeline to the other without a jump.
  AddShot(nerves, 0, 3, {{0, 1.8f, -1.25f}, kMirrorShot, kHeroineWaist, kMirrorFieldOfView});
  AddLine(nerves, 0.6f, 3, heroine, "My first wedding! What do I wear?");
  // The panel appears at 2.6, before this timeline's shot runs out at 3, so the choice of clothes
  // follows straight on from her question.
  nerves.clip.At(2.6f, Showing(dressing.GetObject()));

  Object& wedding = AddWedding(couple, heroine).GetObject();
  // The wedding is made among the couple's scripts and moved here, so that the whole ceremony
  // hangs under the one object given to the event.
  wedding.SetParent(&stage);
  dressing.currentTimeline = nerves.GetObject();
  dressing.newTimeline = wedding;
  // The approved couple's event gets the whole stage, dressing included, in place of the wedding
  // alone.
  couple.event.timeline = stage;
  stage.Hide();
}

}  // namespace

void FirstWeddingDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  AddCeremony(hall, hall.AddCouple(cast::CoupleOf("Poppy")));

  Object& queue = hall.part.GetObject();
  // Hidden until the guide's last page is done, so the first couple does not walk in while the
  // rules are being explained.
  queue.Hide();
  const CatGuide coco(day.level);
  coco.AddPages(
      {{.text = "Hi, I'm Coco! From today, YOU decide who gets married.", .gesture = "Wave"},
       {"Read each couple's file. Two red marks mean trouble!", {{"Kind", hue::kGreen}, {"Fibs a lot", hue::kRed}}},
       {.text = "Ooh, here comes your first couple. Paws crossed!", .gesture = "Happy"}},
      Showing(queue));
  AddSigningLesson(queue, hall.desk, coco);
}

}  // namespace vow
