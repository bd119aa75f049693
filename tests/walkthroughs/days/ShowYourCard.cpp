/*
 * Has two grooms show their cards, Milo first and then Granny Edna, and passes or arrests them.
 * Inspect ends on the answer tapped; PassAndJudge goes on to the verdict in the hall. An arrest
 * leads straight to a panel instead, a win for Granny Edna and a fail for Milo.
 */
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

void HearInspector(Player& player) { hall_steps::HearVisitor(player, "Psst!", "every groom", {5.5f, 4.5f, 6.5f}); }

void Inspect(Player& player, const char* nameOnCard, const char* answer) {
  player.Tap("Your card, please");
  Await(player, "card hint/hand", 3);
  player.TapAt({1000, 700});
  // Longer than the second Pass takes after a real tap, so a card wrongly taken would have shown
  // itself by the check.
  player.Wait(1.2f);
  Expect(player.Sees("card hint/hand") && !player.Sees("Pass"), "a tap beside the card does nothing");
  TouchThroughSettings(player, "identity card");
  // The hint goes once the card is in close-up, so seeing it here means the touch did not reach
  // the card.
  Expect(player.Sees("card hint/hand"), "the card is not taken through the settings");
  player.Tap("identity card");
  Await(player, "Pass", 1);
  Expect(player.Reads(nameOnCard) && !player.Sees("card hint/hand"), "the card in close-up");
  player.Tap(answer);
}

void PassAndJudge(Player& player, const char* nameOnCard, bool rightly) {
  Inspect(player, nameOnCard, "Pass");
  Await(player, "Approve", 3);
  rightly ? hall_steps::JudgeRightly(player) : hall_steps::JudgeWrongly(player);
}

void CatchTheForger(Player& player) {
  HearInspector(player);
  PassAndJudge(player, "Milo", true);
  Inspect(player, "Granny Edna", "Arrest");
  Await(player, "win panel", 4);
}

void ArrestTheHonestGroom(Player& player) {
  HearInspector(player);
  Inspect(player, "Milo", "Arrest");
  Await(player, "fail panel", 4);
}

Step PassBoth(bool rightly) {
  return [rightly](Player& player) {
    HearInspector(player);
    PassAndJudge(player, "Milo", rightly);
    PassAndJudge(player, "Granny Edna", rightly);
  };
}

const Walkthrough walkthrough({
    {12, "catch the forger", Outcome::Win, CatchTheForger},
    {12, "arrest the honest groom", Outcome::Fail, ArrestTheHonestGroom},
    {12, "pass both and judge rightly", Outcome::Win, PassBoth(true)},
    {12, "pass both and judge wrongly", Outcome::Fail, PassBoth(false)},
});

}  // namespace
}  // namespace vow
