/*
 * Makes the invitation of scene 14 from paper to ribbon, four times over, each ending in a win.
 * PickPaper, Cut and Fold are the shared stages, and between the last two each walkthrough chooses
 * its flowers and, for the bouquet, a way to pay. Cut ends when the flowers are offered and Fold
 * expects Fold it! to have been tapped. Both work by repeating strokes until the screen shows that
 * the stage is done.
 */
#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr Vec2 kMiddle{540, 1100};
// Also the margin for waits after a last stroke, since the stage ends somewhere within it: the
// flowers are due 2 - 0.15 = 1.85 s after the stroke, give or take 0.3.
constexpr float kStroke = 0.3f;

/// Strokes the finger `by` at a time, over the middle of the screen, until `until` holds.
void StrokeUntil(Player& player, Vec2 by, const std::function<bool()>& until, int most) {
  // Looks before each stroke, so a stage already done gets none, and once more after the loop, so
  // the last stroke allowed still counts. The strokes are centred on kMiddle: {0, 520} runs from y
  // 840 up to 1360.
  for (int stroke = 0; stroke < most; ++stroke) {
    if (until()) return;
    player.Drag({kMiddle - by / 2.f, kMiddle + by / 2.f}, kStroke);
    player.Wait(0.05f);
  }
  Expect(until(), "the stage done within so many strokes");
}

void PickPaper(Player& player) {
  PressPlay(player);
  Await(player, "roll hint/hand", 6);
  Expect(!player.Sees("Cut it!"), "nothing to confirm before a paper is picked");
  player.Tap("pink paper");
  // Zero, as the button comes with the first pick.
  Await(player, "Cut it!", 0);
  player.Wait(0.5f);
  // A change of mind before the cut: the button must still work after a second pick.
  player.Tap("lilac paper");
  player.Wait(0.5f);
  player.Tap("Cut it!");
}

void Cut(Player& player) {
  Await(player, "cut hint/hand", 2);
  // A finger that stands still, or goes down, cuts nothing; one that goes up is heard and felt cutting.
  player.Press(kMiddle);
  // Held still before it moves, so that one press shows both cases: silence at rest, then the
  // sound and the buzz once it goes up.
  player.Wait(0.5f);
  Expect(!player.Hears(sfx::CuttingLoop()), "no cutting with a finger that stands still");
  player.MoveTo(kMiddle + Vec2(0, 300), kStroke);
  Expect(player.Hears(sfx::CuttingLoop()) && player.Feels(), "the scissors heard and felt as they cut");
  player.Release();
  player.Drag({kMiddle, kMiddle - Vec2(0, 500)}, 0.5f);
  Expect(!player.Hears(sfx::CuttingLoop()), "no cutting on the way down");
  StrokeUntil(
      player, {0, 520}, [&] { return !player.Sees("cut strip"); }, 14);
  // The cut ends in the middle of a stroke.
  ExpectSeconds(player.WaitFor("Roses"), 2 - kStroke / 2, "the flowers", kStroke);
}

void Fold(Player& player) {
  Await(player, "fold hint/hand", 2);
  StrokeUntil(
      player, {-560, 0}, [&] { return player.Sees("perfect"); }, 14);
  // Both flaps are praised with the same word. Were the first praise still on show, the check
  // below would fail and the second StrokeUntil would stop before its first stroke.
  player.WaitUntil([&] { return !player.Sees("perfect"); }, "the praise to pass");
  // The other flap goes the other way.
  player.Drag({kMiddle, kMiddle - Vec2(560, 0)}, 0.5f);
  Expect(!player.Sees("perfect"), "the second flap unmoved by a leftward stroke");
  StrokeUntil(
      player, {560, 0}, [&] { return player.Sees("perfect"); }, 14);
  // Praise, the ribbon's drop, and a moment to admire it.
  ExpectSeconds(player.WaitFor("win panel"), 3 - kStroke / 2, "the finished card", kStroke);
  Expect(player.Sees("ribbon"), "the ribbon on the card");
}

void MakeWithRoses(Player& player) {
  PickPaper(player);
  Cut(player);
  player.Tap("Daisies");
  Expect(player.Sees("daisies"), "daisies on the card");
  player.Tap("Roses");
  Expect(player.Sees("roses") && !player.Sees("daisies"), "roses in their place");
  player.Tap("Fold it!");
  Fold(player);
}

void BouquetByTicket(Player& player) {
  PickPaper(player);
  Cut(player);
  player.Tap("Bouquet");
  PayByTicket(player);
  Expect(player.Sees("bouquet") && !player.Sees("video badge"), "the bouquet, paid for");
  // The table starts this run with one ticket, so zero means that exactly that one was taken.
  Expect(player.ReadNumber("tickets") == 0, "the ticket spent");
  player.Tap("Fold it!");
  Fold(player);
}

void BouquetByVideo(Player& player) {
  PickPaper(player);
  Cut(player);
  player.Tap("Bouquet");
  PayByVideo(player);
  player.WaitFor("bouquet");
  // Once unlocked it stays free.
  player.Tap("Roses");
  player.Tap("Bouquet");
  player.Wait(0.5f);
  Expect(player.Sees("bouquet") && !player.Sees("advert"), "the bouquet again, for nothing");
  player.Tap("Fold it!");
  Fold(player);
}

void VideoClosedEarly(Player& player) {
  PickPaper(player);
  Cut(player);
  // Roses go on first, so there is something to fall back on: closing the video early must leave
  // them there, and the card can still be finished with them.
  player.Tap("Roses");
  player.Tap("Bouquet");
  ChooseVideo(player);
  CloseVideoEarly(player);
  Expect(player.Sees("roses") && !player.Sees("bouquet") && player.Sees("video badge"), "the bouquet still locked");
  player.Tap("Fold it!");
  Fold(player);
}

const Walkthrough walkthrough({
    {14, "roses", Outcome::Win, MakeWithRoses},
    {14, "bouquet by ticket", Outcome::Win, BouquetByTicket, {{"Ticket", 1}}},
    {14, "bouquet by video", Outcome::Win, BouquetByVideo},
    {14, "video closed early", Outcome::Win, VideoClosedEarly},
});

}  // namespace
}  // namespace vow
