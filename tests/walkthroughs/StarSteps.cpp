/*
 * Judges two couples at the sphere, first a blessed pair and then a doomed one. Each round reads
 * the stars, gives a verdict and checks its stamp, and the waits between rounds are counted from
 * that stamp.
 */
#include "walkthroughs/StarSteps.h"

#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"

namespace vow::star_steps {

void ReadTheStars(Player& player, std::string_view signs, std::string_view verdict) {
  Expect(!player.Sees("judge"), "no verdict before the reading");
  player.Tap("crystal sphere");
  ExpectSeconds(player.WaitUntil([&] { return player.Feels(); }, "a buzz"), 0, "the sphere's buzz");
  Expect(player.Hears(sfx::Magic()), "the sphere's hum");
  Expect(!player.Sees("sphere hint/hand"), "the hint gone");
  ExpectSeconds(player.WaitToRead(signs), 0.5f, "the reading");
  Expect(player.Reads(verdict), "what the stars make of them");
  // The signs came half a second after the touch, which leaves 1.5 of the 2 seconds.
  ExpectSeconds(player.WaitFor("judge/Approve"), kReadingSeconds - 0.5f, "the buttons");
}

void Judge(Player& player, std::string_view button, std::string_view stamp) {
  player.Tap(button);
  Expect(!player.Sees("judge"), "one verdict a couple");
  ExpectSeconds(player.WaitToRead(stamp), kStampSeconds, "the stamp");
}

void JudgeBothCouples(Player& player, std::string_view first, std::string_view second, bool approveFirst,
                      bool approveSecond) {
  // The first pair is blessed and the second doomed.
  const bool firstRight = approveFirst, secondRight = !approveSecond;
  ReadTheStars(player, first, kBlessed);
  Judge(player, approveFirst ? "Approve" : "Reject", firstRight ? "GOOD CALL!" : "BAD CALL!");
  // Judge has already waited for the stamp, so its 0.75 s comes off: 5.05 s remain after a kiss
  // and 2.75 s after a refusal.
  Await(player, "sphere hint/hand", (approveFirst ? kAfterKissSeconds : kAfterCrySeconds) - kStampSeconds);
  ReadTheStars(player, second, kDoomed);
  Judge(player, approveSecond ? "Approve" : "Reject", secondRight ? "GOOD CALL!" : "BAD CALL!");
  // One right verdict is enough to win.
  const std::string_view panel = firstRight || secondRight ? "win panel" : "fail panel";
  // A panel waits for the last pair's leave sequence.
  Expect(!player.Sees(panel), "no panel at the press");
  // Counted from the stamp again: 4.05 s if the doomed pair was approved, 1.25 s if refused.
  Await(player, panel, (approveSecond ? kLastKissSeconds : kLastHappySeconds) - kStampSeconds);
}

}  // namespace vow::star_steps
