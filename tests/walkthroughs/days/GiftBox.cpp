/*
 * Wraps a gift in scene 43 in four stages: pattern, gift, flaps and lid. The two choosing stages
 * take a callback that does the tapping, so the walkthroughs differ only in what they pick and how
 * they pay, and share the rest. Each stage begins by waiting for what the one before brings up, so
 * they work only in this order.
 */
#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr Vec2 kMiddle{540, 1000};
// In the order the box wants them folded. FoldFlaps makes the name of each hint from these too, so
// they must match the names on the screen.
constexpr const char* kFlaps[] = {"front flap", "right flap", "back flap", "left flap"};

void ChoosePattern(Player& player, const std::function<void()>& choose) {
  PressPlay(player);
  Await(player, "Hearts", 3);
  Expect(!player.Sees("Wrap it!"), "nothing to confirm before a pattern is chosen");
  choose();
  player.Tap("Wrap it!");
}

void ChooseGift(Player& player, const std::function<void()>& choose) {
  Await(player, "Ring", 1);
  choose();
  player.Tap("Close it!");
}

void FoldFlaps(Player& player) {
  Await(player, "front flap hint/hand", 1);
  for (const char* flap : kFlaps) {
    const std::string hint = std::string(flap) + " hint/hand";
    player.WaitFor(hint, 1);
    Expect(player.Sees(hint), "the hint on the flap to fold");
    player.Tap(flap);
  }
}

void LowerTheLid(Player& player) {
  // The fourth fold brings the side view, the lid, and its place over the box.
  ExpectSeconds(player.WaitFor("lid hint/hand"), 1 + 2 + 1 + 1 + 1.5f, "the lid's hint");
  const float before = player.PlaceOf("lid").y;
  // Screen y grows upwards, so adding 500 is the upward stroke and the strokes below subtract.
  player.Drag({kMiddle, kMiddle + Vec2(0, 500)}, 0.5f);
  Expect(player.PlaceOf("lid").y == before, "an upward stroke leaves the lid be");
  // Used for the last wait as well. The lid lands somewhere within the final stroke, on average
  // 0.2 s before it ends, so the win panel is due 1.5 - 0.2 = 1.3 s later, give or take 0.3.
  constexpr float kStroke = 0.4f;
  // Applause as it lands.
  for (int stroke = 0; stroke < 12 && !player.Hears(sfx::Applause()); ++stroke) {
    player.Drag({kMiddle, kMiddle - Vec2(0, 400)}, kStroke);
  }
  // The loop also ends when its 12 strokes run out, and this tells the two endings apart.
  Expect(player.Hears(sfx::Applause()), "the lid on the box");
  // It lands in the middle of a stroke.
  ExpectSeconds(player.WaitFor("win panel"), 1.5f - kStroke / 2, "the closed box", kStroke / 2 + 0.1f);
}

void HeartsAndARing(Player& player) {
  ChoosePattern(player, [&] {
    player.Tap("Daisies");
    player.Tap("Hearts");
  });
  ChooseGift(player, [&] {
    player.Tap("Heart");
    player.Tap("Ring");
    player.Wait(1.1f);
    // The capitalised names are the choices to tap, the small ones the gifts in the box. The
    // second choice must have replaced the first, not joined it.
    Expect(player.Sees("ring") && !player.Sees("heart"), "the ring in the box");
  });
  FoldFlaps(player);
  LowerTheLid(player);
}

void StarsByVideo(Player& player) {
  ChoosePattern(player, [&] {
    player.Tap("Stars");
    PayByVideo(player);
    player.WaitUntil([&] { return !player.Sees("pattern tray/video badge"); }, "the stars unlocked");
    // Away to another pattern and back: the stars must now be chosen without a second payment, or
    // Wrap it! would not follow.
    player.Tap("Hearts");
    player.Tap("Stars");
  });
  // The video was for the paper: the gem stays locked.
  ChooseGift(player, [&] {
    Expect(player.Sees("gift tray/video badge"), "the gem still locked");
    player.Tap("Heart");
  });
  FoldFlaps(player);
  LowerTheLid(player);
}

void GemByVideo(Player& player) {
  ChoosePattern(player, [&] { player.Tap("Daisies"); });
  ChooseGift(player, [&] {
    // This run starts with a ticket in hand, so a missing ticket popup cannot be put down to
    // having none.
    player.Tap("Gem");
    // For a video only, whatever tickets the player has.
    Expect(!player.Sees("ticket popup"), "no ticket offered");
    WatchVideo(player);
    player.WaitFor("gem");
  });
  FoldFlaps(player);
  LowerTheLid(player);
}

const Walkthrough walkthrough({
    {43, "hearts and a ring", Outcome::Win, HeartsAndARing},
    {43, "stars by video", Outcome::Win, StarsByVideo},
    {43, "gem by video", Outcome::Win, GemByVideo, {{"Ticket", 1}}},
});

}  // namespace
}  // namespace vow
