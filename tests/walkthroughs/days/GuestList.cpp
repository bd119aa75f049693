#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// The bride shows the photo of her ex, and the view fades to the door, where the first guest walks up.
void HearTheBride(Player& player) {
  const VoiceCheck ear(player);
  PressPlay(player);
  Hear(player, "My ex Rex", 1 + 3);
  Expect(player.Sees("Faster"), "the speed-up offered");
  Hear(player, "Ginger mohawk", 4);
  Await(player, "photo up close", 4.5f + 1);
  Hear(player, "Everyone else", 3 + 1 + 1.25f);
  // The line, a second, the fade's cover, and then the queue starts: the first guest walks 1.6 m and is heard out.
  Await(player, "left arrow", 4.5f + 1 + 1 + 3 + 1.6f / 1.6f + 0.5f);
  Expect(!player.Sees("Faster"), "the speed-up over");
}

/// A verdict written with the pen: the guest cheers two seconds later, or the cop gives chase.
void LetIn(Player& player, std::string_view how) {
  player.Tap(how);
  ExpectSeconds(player.WaitUntil([&] { return player.HearsAVoice(); }, "a cheer"), 1 + 1, "the cheer");
}

void TurnAway(Player& player) {
  player.Tap("Turn away");
  ExpectSeconds(player.WaitToHear(sfx::Footstep()), 1 + 1 + 0.3f, "the cop off after them");
  Expect(player.CountSeen("Let in") == 0, "no second verdict on the same guest");
}

void SwipeIn(Player& player) {
  const Vec2 middle = player.PlaceOf("left arrow") * 0.5f + player.PlaceOf("right arrow") * 0.5f;
  player.Drag({middle, middle + Vec2(220, 0)}, 0.3f);
  ExpectSeconds(player.WaitUntil([&] { return player.HearsAVoice(); }, "a cheer"), 2 - 0.3f, "the cheer");
}

void ScribbleGreen(Player& player) {
  player.Tap("Green pen");
  player.WaitFor("scribble here");
  player.Wait(1);  // The close-up settles.
  const Vec2 name = player.PlaceOf("scribble here");
  std::vector<Vec2> zigzag;
  for (int i = 0; i <= 8; ++i) zigzag.push_back(name + Vec2(-150 + 300 * i / 8.f, i % 2 ? -25 : 25));
  player.Drag(zigzag, 1.2f);
  // A second after the last of the name is covered, which is before the finger is done.
  Expect(player.WaitUntil([&] { return player.HearsAVoice(); }, "a cheer") < 1, "the cheer");
}

/// Up to the star, the fourth in line.
void ReachTheStar(Player& player) {
  HearTheBride(player);
  SwipeIn(player);
  TurnAway(player);
  player.WaitFor("Red pen");
  ScribbleGreen(player);
  player.WaitFor("Throw out");
}

void WelcomeGrandpa(Player& player) {
  player.WaitFor("Let in");
  player.Tap("Let in");
  Await(player, "win panel", 1 + 3.5f);
}

void MindTheDoor(Player& player) {
  ReachTheStar(player);
  player.Tap("Send off");
  WelcomeGrandpa(player);
}

void ThrowTheStarOut(Player& player) {
  ReachTheStar(player);
  player.Tap("Throw out");
  WatchVideo(player);
  ExpectSeconds(player.WaitToHear(sfx::Footstep()), 0.2f + 1 + 1 + 0.3f, "the cop after her", 1);
  WelcomeGrandpa(player);
}

void LetTheExIn(Player& player) {
  HearTheBride(player);
  LetIn(player, "Let in");
  player.WaitFor("Let in");
  player.Tap("Let in");
  Await(player, "fail panel", 1 + 3.5f);
}

const Walkthrough walkthrough({
    {26, "mind the door", Outcome::Win, MindTheDoor},
    {26, "let the ex in", Outcome::Fail, LetTheExIn},
    {26, "throw the star out", Outcome::Win, ThrowTheStarOut},
});

}  // namespace
}  // namespace vow
