/*
 * Plays the dressmaking of scene 8 and the vampires' wedding of scene 9, and once both in a row. A
 * sewing run chooses a fabric, then presses and lets go in turns until the cloth is gone, judging
 * progress by the dress pieces in view. The wedding runs chat first and then give two verdicts.
 * The helpers pick up where the one before stopped, so ChooseFabric has to come before any sewing
 * and ChatWithVampires before any judging.
 */
#include "content/kit/sound/Sfx.h"
#include "player/Sight.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr Vec2 kThumb{600, 500};
/// Held through the warning, the machine wanders from its place by some 30 to 60 screen units, as its jolts fall.
constexpr float kFarOffLine = 50;
/// A launch whose jolts take it far.
constexpr std::uint64_t kFarShakingSeed = 53;

/// The pieces of the dress laid out on the cloth, which show once they are sewn.
constexpr int kDressPieces = 17;

// Counts down from what is in view: 5 pieces seen leave 12. With none in view it gives 17 again,
// so it means something only while the cloth is there.
int PiecesLeft(const Player& player) { return kDressPieces - player.CountSeen("dress piece"); }

/// Slides a finger from one bolt to another.
void ChooseFabric(Player& player, const char* from, const char* to) {
  PressPlay(player);
  Choose(player, "Help her", 13.5f);
  player.Wait(3.2f);
  TouchThroughSettings(player, from);
  Expect(!player.Sees("Sew it!"), "nothing to confirm before a choice");
  // With the same bolt as `from` and `to`, the finger starts and ends on it, which makes a plain
  // choice; with two bolts, the one it ends on is the second thought.
  player.Drag({player.Aim(from), player.Aim(to)}, 0.4f);
  player.Wait(1);
  player.Tap("Sew it!");
  Await(player, "speed", 3.25f);
  player.Wait(1);
}

/// Lets go that many frames after each warning.
void Sew(Player& player, int reactionFrames = 45) {
  int left = PiecesLeft(player);
  // True when the sewing is over and the cloth gone, false when `stop` ended the wait first.
  const auto sewnUntil = [&](const std::function<bool()>& stop) {
    player.WaitUntil(
        [&] {
          // Looked at before the count, so that `left` keeps its last value from while the cloth
          // was there. Counted after the cloth is gone, it could jump back to 17 and fail the
          // check at the end.
          if (sight::Named("cloth").empty()) return true;
          left = PiecesLeft(player);
          return stop();
        },
        "the sewing");
    return sight::Named("cloth").empty();
  };
  while (true) {
    int reaction = 0;
    player.Press(kThumb);
    // The && lets the count grow only on checks that find the warning on show. With 45, the 46th
    // such check ends the press; the count starts afresh with the next one.
    if (sewnUntil([&] { return player.Sees("warning") && ++reaction > reactionFrames; })) break;
    player.Release();
    // As the shaken machine settles, its needle may still come upon the next piece.
    player.Wait(1.2f);
    left = PiecesLeft(player);
    player.Wait(1);
    Expect(!player.Sees("warning") && player.Sees("sewing/hint/hand"), "a calm machine, and the hint back");
    Expect(PiecesLeft(player) == left, "no sewing without a finger");
  }
  // The loop is left with the finger still down, so it is lifted here.
  player.Release();
  Expect(left == 0, "every piece sewn");
  Await(player, "win panel", 4);
}

void MakeDressOf(Player& player, const char* from, const char* to) {
  ChooseFabric(player, from, to);
  TouchThroughSettings(player, "needle bar",
                       [&] { Expect(!player.Hears(sfx::SewingLoop()), "no sewing under the settings"); });
  Sew(player);
}

void RideTheWarning(Player& player) {
  ChooseFabric(player, "hearts", "hearts");
  const Vec2 rest = player.PlaceOf("sewing machine");
  float farthest = 0;
  Tracked eye;
  // The callback refers to `rest` and `farthest`. Keep `eye` declared after them: locals go in
  // reverse order, so it is destroyed while they still exist.
  player.afterFrame.Add(eye, [&] {
    if (player.Sees("sewing machine"))
      farthest = std::max(farthest, glm::distance(rest, player.PlaceOf("sewing machine")));
  });
  // Holds on more than three times as long as the usual 45 frames, to give the jolts time to carry
  // the machine away. The drift can be as little as 30, under the 50 asked for below, so the table
  // starts this run with a seed known to shake far.
  Sew(player, 168);
  Expect(farthest > kFarOffLine, "the machine shaken far off its line");
}

void BreakTheMachine(Player& player) {
  ChooseFabric(player, "stars", "stars");
  player.Press(kThumb);
  Await(player, "warning", 6.7f);
  Await(player, "fail panel", 3.35f);
  // Counted with the finger still down, so the two seconds that follow show that pressing on after
  // the failure sews nothing more.
  const int left = PiecesLeft(player);
  player.Wait(2);
  player.Release();
  Expect(left > 0 && PiecesLeft(player) == left, "the dress left unfinished");
}

// `daring` picks both answers and also the wait between them, 5 seconds or 3. Either way the chat
// ends with Approve on show, ready for a verdict.
void ChatWithVampires(Player& player, bool daring) {
  PressPlay(player);
  Await(player, "You can try!", 9.25f);
  player.Tap(daring ? "You can try!" : "No more blood!");
  Await(player, "How old are you?", daring ? 5 : 3);
  player.Tap(daring ? "You're both spooky!" : "How old are you?");
  Await(player, "Approve", 6);
}

void MarryBoth(Player& player) {
  ChatWithVampires(player, false);
  hall_steps::JudgeRightly(player);
  player.WaitToRead("the dress you made");
  hall_steps::JudgeRightly(player);
}

void RefuseBoth(Player& player) {
  ChatWithVampires(player, true);
  hall_steps::JudgeWrongly(player);
  player.WaitToRead("the dress you made");
  hall_steps::JudgeWrongly(player);
}

// Sewing ends on the win panel and the chat starts with a press on play, so the reward has to be
// collected in between. MarryBoth stops at its second verdict, which leaves the last win panel to
// be awaited here.
void SewAndMarry(Player& player) {
  MakeDressOf(player, "daisies", "daisies");
  CollectReward(player);
  MarryBoth(player);
  player.WaitFor("win panel");
}

// The row with named fields gives no outcome, so that field keeps its default.
const Walkthrough walkthrough({
    {8, "hearts", Outcome::Win, [](Player& player) { MakeDressOf(player, "hearts", "hearts"); }},
    {8, "second thoughts", Outcome::Win, [](Player& player) { MakeDressOf(player, "hearts", "stars"); }},
    {8, "daisies and the wedding", Outcome::Next, SewAndMarry},
    {.scene = 8, .name = "ride the warning", .play = RideTheWarning, .seed = kFarShakingSeed},
    {8, "never let go", Outcome::Fail, BreakTheMachine},

    {9, "marry both", Outcome::Win, [](Player& player) { MarryBoth(player); }},
    {9, "refuse both", Outcome::Fail, RefuseBoth, {{"WomanDressMinigame", 2}}},
});

}  // namespace
}  // namespace vow
