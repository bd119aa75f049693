#include "content/kit/sound/Sfx.h"
#include "player/Sight.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr float kToReport =
    12;                        ///< From his last line: its 4 s, the fade's 1 s, 4 s on the couple, 3 s on the notebook.
constexpr float kWarning = 2;  ///< The most that the result's banner can stay once the cover is off.
constexpr float kToVerdict = 0.5f;  ///< From the banner: the notebook shuts.

void HearHisDoubt(Player& player) {
  PressPlay(player);
  Hear(player, "is our baby really mine?", 4.5f);
  Hear(player, "Nobody in my family has red hair!", 4);
}

/// Rubs row after row over the cover until the result is in.
void ScratchTheReport(Player& player) {
  Await(player, "Scratch off the cover!", kToReport);
  const Vec2 middle = player.PlaceOf("foil");
  Expect(player.ShareShown("foil") > 0.99f, "the cover whole before any scratch");
  for (float y = -180; y <= 180 && !player.Sees("result is in"); y += 40) {
    player.Drag({middle + Vec2(-340, y), middle + Vec2(340, y)}, 0.6f);
  }
  Expect(player.Sees("result is in"), "the result in as the cover comes off");
  Expect(!player.Sees("Scratch off the cover!"), "the hint gone at the first scratch");
  Expect(!player.Sees("TOP SECRET"), "the label gone with the cover");
  Expect(!player.Hears(sfx::ScratchLoop()), "no scratching once the finger is up");
  Expect(sight::Named("scratch stamp").empty(), "no stamps left over");
  player.Wait(0.5f);
  Expect(player.ShareShown("foil") < 0.1f, "the result in full view");
  Expect(player.Sees("MATCH: 0%"), "the report reads no match");
  Expect(player.WaitUntil([&] { return !player.Sees("result is in"); }, "the banner gone") < kWarning,
         "the banner up for two seconds");
}

void TellHimTheTruth(Player& player) {
  HearHisDoubt(player);
  Choose(player, "He looks like you!", 4);
  Hear(player, "DNA test done", 0);
  Hear(player, "You read it for me!", 4);
  ScratchTheReport(player);
  Choose(player, "Not his!", kToVerdict);
  Await(player, "win panel", 3.7f);
}

/// The wife's word adds her line, and the wrong verdict fails.
void TakeHerWord(Player& player) {
  HearHisDoubt(player);
  Choose(player, "Ask your wife", 4);
  Hear(player, "Of course he's yours", 0);
  Hear(player, "DNA test done", 4);
  Hear(player, "You read it for me!", 4);
  ScratchTheReport(player);
  Choose(player, "It's his!", kToVerdict);
  Expect(!player.Sees("Not his!"), "the verdict given once");
  Await(player, "fail panel", 3);
}

const Walkthrough walkthrough({
    {47, "not his", Outcome::Win, TellHimTheTruth},
    {47, "take her word", Outcome::Fail, TakeHerWord},
    {47, "skip the day by video", Outcome::Next, [](Player& player) { SkipTheDay(player, false); }},
    {47, "skip the day by ticket", Outcome::Next, [](Player& player) { SkipTheDay(player, true); }, {{"Ticket", 1}}},
});

}  // namespace
}  // namespace vow
