#include "content/kit/sound/Sfx.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr Vec2 kThumb{540, 1500};
constexpr float kIntroSeconds = 19.5f;
constexpr float kBrideLineSeconds = 4;
/// From a stage's camera cut until its rack has risen.
constexpr float kRackSeconds = 1 + 2;
/// From a tap on a potion until the syringe waits at the man: to the potion, the draw, and to him.
constexpr float kDrawSeconds = 4;
/// Of a push held through, and from its end until the change. Inject has pushed for a moment already.
constexpr float kPushSeconds = 1.9f, kChangeSeconds = 0.5f, kPushedFirst = 0.3f;

/// Taps a potion, waits for the syringe to come to him, and holds the push through.
void Inject(Player& player, const std::string& potion, bool lookForHint = false) {
  player.Tap(potion);
  Expect(!player.Sees("Nice head!") && !player.Sees("What a body!"), "no confirming while the syringe is busy");
  player.Wait(1);
  player.TapAt(player.PlaceOf(potion));  // The stand is shut while one is drawn.
  player.Wait(1);
  // Holding before the syringe is at him pushes nothing.
  player.Press(kThumb);
  player.Wait(0.2f);
  Expect(!player.Hears(sfx::SprayLoop()), "no push before the syringe is ready");
  player.Release();
  player.Wait(kDrawSeconds - 2);
  // The hand that shows the hold comes half a second after the syringe, while it waits for the push.
  if (lookForHint) Await(player, "hold hint/hand", 0.15f);
  player.Press(kThumb);
  player.Wait(kPushedFirst);
  Expect(player.Hears(sfx::SprayLoop()) && player.Feels(), "the push heard and felt");
  player.Release();
  player.Wait(0.5f);
  Expect(!player.Hears(sfx::SprayLoop()), "the push waits for the finger");
  player.Hold(kThumb, kPushSeconds - kPushedFirst);
}

void MakeHim(Player& player) {
  PressPlay(player);
  ExpectSeconds(player.WaitToRead("Welcome to my lab!"), 2, "the scientist's welcome");
  Expect(player.Sees("Faster"), "the intro can be hurried");
  ExpectSeconds(player.WaitFor("head potions/potion 4"), kIntroSeconds - 2 + kRackSeconds, "the head potions", 0.9f);
  Expect(!player.Sees("Faster"), "the stages at their own pace");
  Await(player, "pick hint/hand", 1.4f);

  Inject(player, "head potions/potion 1", true);
  ExpectSeconds(player.WaitFor("Nice head!"), kChangeSeconds, "the new head", 0.2f);
  Expect(player.Sees("Monocle") && !player.Sees("hold hint/hand"), "the goblin's head, with his monocle");
  // A second pick replaces the first.
  Inject(player, "head potions/potion 3");
  player.WaitFor("Nice head!");
  Expect(player.Sees("Shades") && !player.Sees("Monocle"), "the strong man's head in its place");
  player.Tap("Nice head!");
  Expect(!player.Sees("Nice head!"), "the head confirmed once");

  Await(player, "second pick hint/hand", 7);
  Inject(player, "body potions/potion 2");
  player.WaitFor("What a body!");
  player.Tap("What a body!");
  ExpectSeconds(player.WaitFor("Scruffy"), kRackSeconds, "the outfits", 0.6f);
  Expect(!player.Sees("He's ready!"), "no outfit yet to be ready in");
}

void Finish(Player& player) {
  player.Tap("He's ready!");
  Expect(!player.Sees("He's ready!") && !player.Sees("Scruffy"), "the outfit confirmed once");
  ExpectSeconds(player.WaitFor("win panel"), 3, "the wave, and the win", 0.5f);
}

void Sharp(Player& player) {
  MakeHim(player);
  player.Tap("Scruffy");
  Expect(player.Sees("Rags"), "rags on him");
  player.Tap("Sharp");
  Expect(player.Sees("Suit") && !player.Sees("Rags"), "the suit in their place");
  Finish(player);
}

void Scruffy(Player& player) {
  MakeHim(player);
  player.Tap("Scruffy");
  Finish(player);
}

void GoldByTicket(Player& player) {
  MakeHim(player);
  player.Tap("Gold!");
  PayByTicket(player);
  Expect(player.Sees("Tuxedo") && player.ReadNumber("tickets") == 0, "the gold suit, for the ticket");
  Expect(player.Sees("video badge"), "a ticket buys one fitting, not the suit for good");
  Finish(player);
}

void GoldByVideo(Player& player) {
  MakeHim(player);
  player.Tap("Gold!");
  PayByVideo(player);
  player.WaitFor("Tuxedo");
  Expect(!player.Sees("video badge"), "the gold suit his for the day");
  player.Tap("Sharp");
  player.Tap("Gold!");
  player.Wait(0.5f);
  Expect(player.Sees("Tuxedo") && !player.Sees("advert"), "gold again, for nothing");
  Finish(player);
  // The win panel's own video leaves him as he is.
  player.Tap("Multiply");
  PayByVideo(player);
  Expect(player.Sees("Tuxedo"), "still in gold");
}

/// His bride's verdict on him, in the hall of the next day, with a roster couple either side.
void Wedding(Player& player, bool good, bool rightly) {
  PressPlay(player);
  rightly ? hall_steps::JudgeRightly(player) : hall_steps::JudgeWrongly(player);
  // His name goes on the file as they come up, which then rises; she speaks half a second after.
  player.WaitToRead("Frank");
  ExpectSeconds(player.WaitToRead(good ? "freshly made" : "Rags?"), 2.5f, "his bride's first look", 0.3f);
  Expect(!player.Sees("Approve") && !player.Sees("Reject"), "no verdict asked on him");
  // She says her piece; then the hall cheers them, or he sobs.
  player.Wait(kBrideLineSeconds + 0.3f);
  if (good) {
    ExpectSeconds(player.WaitToHear(sfx::Cheer()), 0, "the guests cheering them", 0.3f);
  } else {
    Expect(player.HearsAVoice() && !player.Hears(sfx::Cheer()), "him sobbing, and nobody cheering");
  }
  player.WaitUntil([&] { return player.CanTap("Approve") || player.CanTap("Reject"); }, "the next couple");
  rightly ? hall_steps::JudgeRightly(player) : hall_steps::JudgeWrongly(player);
}

const Walkthrough walkthrough({
    {33, "a sharp groom", Outcome::Win, Sharp},
    {33, "gold by ticket", Outcome::Win, GoldByTicket, {{"Ticket", 1}}},
    {33, "gold by video", Outcome::Win, GoldByVideo},
    {33, "a sharp groom at his wedding", Outcome::Next,
     [](Player& player) {
       Sharp(player);
       CollectReward(player);
       Wedding(player, true, true);
       player.WaitFor("win panel");
     }},
    {33, "a scruffy groom at his wedding", Outcome::Next,
     [](Player& player) {
       Scruffy(player);
       CollectReward(player);
       Wedding(player, false, false);
       player.WaitFor("fail panel");
     }},
    {34, "never made, and married", Outcome::Win, [](Player& player) { Wedding(player, true, true); }},
    {34, "never made, and two bad calls", Outcome::Fail, [](Player& player) { Wedding(player, true, false); }},
});

}  // namespace
}  // namespace vow
