/*
 * Plays the love scan from its first hint to the choice between the two women, checking the
 * readings on the way. The left heart is read in two goes, to prove that a partial reading
 * survives a look away, and the right one in a single go. The finger stays down from the first
 * press until both are full.
 */
#include "walkthroughs/ScanSteps.h"

#include "walkthroughs/Steps.h"

namespace vow {

void ScanBothHearts(Player& player, const ScannedPair& pair) {
  const std::string left = pair.left + "/love zone", right = pair.right + "/love zone";
  // Readings put the percent sign first, so a love of 80 is awaited as "%80".
  const std::string leftHeart = pair.left + "'s heart", leftFull = "%" + std::to_string(pair.leftLove);
  Expect(!player.Sees("Faster"), "the speed-up over");
  Await(player, "love scan hints/hand", 3.2f);
  Expect(player.Read(leftHeart) == "%0", "her heart empty");

  player.Press(player.PlaceOf(left));
  player.Wait(0.05f);
  Expect(!player.Sees("love scan hints/hand"), "the hint gone at the touch");
  Expect(player.Feels(), "the gun buzzes as it reads her");
  player.Wait(1);
  player.MoveTo(player.PlaceOf("between the women") + Vec2(0, -350), 0.1f);
  player.Wait(0.3f);
  Expect(player.Reads("SEARCH"), "the gun searching again");
  const std::string part = player.Read(leftHeart);
  player.Wait(1);
  // Compared a second apart, the reading must neither grow nor drain. Ruling out empty and full
  // shows that the beam really left midway.
  Expect(player.Read(leftHeart) == part && part != "%0" && part != leftFull, "her reading kept off the beam");
  player.MoveTo(player.PlaceOf(left), 0.1f);
  player.WaitToRead(leftFull, 3);
  player.WaitToRead("DONE", 0.1f);  // The wait after her last point.
  player.MoveTo(player.PlaceOf(right), 0.2f);
  player.WaitToRead("%" + std::to_string(pair.rightLove), 1.5f);
  player.Release();
  Await(player, "who to marry", 1 + 2 + 1);
  Expect(player.Reads(leftFull) && player.Reads("%" + std::to_string(pair.rightLove)),
         "both readings there to choose by");
  Expect(!player.Reads("Who truly loves"), "the scan's question gone");
}

}  // namespace vow
