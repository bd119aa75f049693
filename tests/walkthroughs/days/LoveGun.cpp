/*
 * Plays day 13 to both endings. The two runs share everything up to the end of the scan and part
 * only at the name tapped afterwards, each with its own time to its panel.
 */
#include "content/kit/sound/Sfx.h"
#include "walkthroughs/ScanSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

void ReadBothHearts(Player& player) {
  // Lives until this function returns, so it spans the intro and the scan but not the choice that
  // follows.
  const VoiceCheck ear(player);
  PressPlay(player);
  Hear(player, "Behold my newest invention", 2 + 3.5f);
  Expect(player.Sees("Faster"), "the speed-up offered");
  Hear(player, "Point it at anyone", 4);
  Hear(player, "A full heart", 5);
  // Two sounds time the gun: the whoosh is due 5.5 seconds after the line before it, the sparkle 2
  // seconds after the whoosh.
  ExpectSeconds(player.WaitUntil([&] { return player.Hears(sfx::Whoosh()); }, "the gun"), 5 + 0.5f, "the gun's flight");
  ExpectSeconds(player.WaitUntil([&] { return player.Hears(sfx::Sparkle()); }, "a sparkle"), 2, "the gun's vanishing");
  Hear(player, "I'm Rico", 2 + 1 + 3.5f);
  Hear(player, "So which one?", 5);
  Await(player, "Love scan", 3.5f);
  player.Tap("Love scan");
  ScanBothHearts(player, {"Ivy", "Roxy", 94, 17});
}

const Walkthrough walkthrough({
    {13, "the one who loves him", Outcome::Win,
     [](Player& player) {
       ReadBothHearts(player);
       player.Tap("who to marry/Ivy");
       Await(player, "win panel", kMarryTheLeftSeconds);
     }},
    {13, "the one who loves his yacht", Outcome::Fail,
     [](Player& player) {
       ReadBothHearts(player);
       player.Tap("who to marry/Roxy");
       Await(player, "fail panel", kMarryTheRightSeconds);
     }},
});

}  // namespace
}  // namespace vow
