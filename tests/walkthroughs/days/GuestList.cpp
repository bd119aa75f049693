#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// The bride shows the photo, and the view fades to the door.
void HearTheBride(Player& player) {
  PressPlay(player);
  Hear(player, "My ex Rex", 1 + 3);
  Hear(player, "Ginger mohawk", 4);
  Await(player, "photo up close", 4.5f + 1);
  Hear(player, "Everyone else", 3 + 1 + 1.25f);
}

void SwipeIn(Player& player) {
  player.WaitFor("left arrow");
  const Vec2 middle = player.PlaceOf("left arrow") * 0.5f + player.PlaceOf("right arrow") * 0.5f;
  player.Drag({middle, middle + Vec2(220, 0)}, 0.3f);
}

void Scribble(Player& player, std::string_view pen) {
  player.Tap(pen);
  player.WaitFor("scribble here");
  player.Wait(1);  // The close-up settles.
  const Vec2 name = player.PlaceOf("scribble here");
  std::vector<Vec2> zigzag;
  for (int i = 0; i <= 8; ++i) zigzag.push_back(name + Vec2(-150 + 300 * i / 8.f, i % 2 ? -25 : 25));
  player.Drag(zigzag, 1.2f);
}

void MindTheDoor(Player& player) {
  const VoiceCheck ear(player);
  HearTheBride(player);
  SwipeIn(player);
  player.Tap("Turn away");
  player.WaitFor("Red pen");
  Scribble(player, "Green pen");
  player.Tap("Send off");
  player.Tap("Let in");
  player.WaitFor("win panel");
}

void LetTheExIn(Player& player) {
  HearTheBride(player);
  player.Tap("Let in");
  player.Tap("Let in");
  player.WaitFor("fail panel");
}

const Walkthrough walkthrough({
    {26, "mind the door", Outcome::Win, MindTheDoor},
    {26, "let the ex in", Outcome::Fail, LetTheExIn},
});

}  // namespace
}  // namespace vow
