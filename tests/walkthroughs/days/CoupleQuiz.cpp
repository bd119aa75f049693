#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr float kToFirstPage = 17;  ///< From her last line: the fade, the three shots, and a second.
constexpr float kToNextPage = 4;    ///< From a question: the answers, and a pause.

void HearBea(Player& player) {
  PressPlay(player);
  Hear(player, "the bride's best friend", 4.5f);
  Hear(player, "want to marry today", 4);
  Hear(player, "far too different", 4.5f);
  Hear(player, "I made them a quiz", 4.5f);
  Hear(player, "are they a match?", 4.5f);
}

/// Asks a question and reads both answers off their signs: `agree` when they say the same.
void Ask(Player& player, std::string_view question, float after, bool agree) {
  Choose(player, question, after);
  player.Wait(0.3f);
  Expect(player.Reads("YES") && player.Reads("NO") != agree, "the signs show their answers");
  Expect(player.Hears(sfx::Ding()), "a ding as the answers show");
}

void AskThemAll(Player& player) {
  HearBea(player);
  Ask(player, "Ever cheated... at board games?", kToFirstPage, false);
  Ask(player, "Saving up for a home?", kToNextPage - 0.3f, true);
  Choose(player, "Does age matter in love?", kToNextPage - 0.3f);
  player.Wait(0.3f);
  Expect(player.Reads("NO") && !player.Reads("YES"), "neither minds their ages");
  Await(player, "Approve", kToNextPage - 0.3f);
}

void Approve(Player& player) {
  AskThemAll(player);
  player.Tap("Approve");
  Expect(!player.Sees("Reject"), "the verdict is given once");
  Await(player, "win panel", 8);
}

void Reject(Player& player) {
  AskThemAll(player);
  player.Tap("Reject");
  Await(player, "fail panel", 2);
}

const Walkthrough walkthrough({
    {50, "quiz them and approve", Outcome::Win, Approve},
    {50, "quiz them and reject", Outcome::Fail, Reject},
});

}  // namespace
}  // namespace vow
