#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// The bride's father lays down the rule, and the view fades to the door, where the first guest walks up.
void HearTheRule(Player& player) {
  const VoiceCheck ear(player);
  PressPlay(player);
  Hear(player, "I make the rules", 1.5f + 2.5f + 1);
  Hear(player, "eighteen or older", 4);
  Hear(player, "town seal", 4);
  // The line, half a second, and the fade's cover: the door, with the rule over it.
  ExpectSeconds(player.WaitToRead("18 or older"), 4 + 0.5f + 1, "the rule over the door");
}

/// The card of the guest at the checkpoint, held up and handed back, then the verdict.
void CheckTheCard(Player& player, std::string_view verdict) {
  player.Press(player.Aim("identity card"));
  player.WaitUntil([&] { return player.Hears(sfx::Page()) && player.Feels(); }, "the card's flick and buzz", 0.1f);
  player.Release();
  ExpectSeconds(player.WaitFor("Hand it back"), 1, "the card held up");
  Expect(!player.Sees("Let in"), "no verdict before the card is back");
  player.Tap("Hand it back");
  ExpectSeconds(player.WaitFor(verdict), 1, "the card back in hand");
  player.Tap(verdict);
  Expect(player.CountSeen("Let in") + player.CountSeen("Turn away") == 0, "one verdict a guest");
}

/// The guest `place`th in line walks up from their place, 1.6 m and 1.15 m more for each before them, and stops; the
/// card takes a tap half a second after the pause.
void NextGuest(Player& player, int place, float afterVerdict) {
  const float walk = (1.6f + 1.15f * float(place)) / 1.6f;
  ExpectSeconds(player.WaitFor("card hint"), afterVerdict + walk + 0.5f + 0.5f, "the next card", 0.3f);
}

void MindTheCards(Player& player) {
  HearTheRule(player);
  NextGuest(player, 0, 3);
  CheckTheCard(player, "Let in");  // Lou, 27.
  // The pen's second, the cheer's, the pause, and the 4.6 m to the door.
  NextGuest(player, 1, 1 + 1 + 0.8f + 5.1f / 1.6f);
  CheckTheCard(player, "Turn away");  // Kevin is sixteen.
  ExpectSeconds(player.WaitToHear(sfx::Footstep()), 1 + 1 + 0.3f, "the cop after him");
  // He runs 0.2 s after the cop, 11.4 m over the lawn at twice the pace.
  NextGuest(player, 2, 0.2f + 11.4f / 3.2f);
  CheckTheCard(player, "Let in");  // Mia is eighteen: just old enough.
  player.WaitFor("card hint");
  CheckTheCard(player, "Turn away");  // Tomasz's seal is a sticker.
  player.WaitFor("card hint");
  CheckTheCard(player, "Let in");  // Grandpa Joe, 81.
  Await(player, "win panel", 1 + 3.5f);
}

void LetTheLadIn(Player& player) {
  HearTheRule(player);
  player.WaitFor("card hint");
  CheckTheCard(player, "Let in");
  player.WaitFor("card hint");
  CheckTheCard(player, "Let in");
  Await(player, "fail panel", 1 + 3.5f);
}

const Walkthrough walkthrough({
    {49, "mind the cards", Outcome::Win, MindTheCards},
    {49, "let the lad in", Outcome::Fail, LetTheLadIn},
});

}  // namespace
}  // namespace vow
