#include <fmt/format.h>

#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// Where the stickers go on the letter, from its middle, in screen units.
constexpr Vec2 kStickerSpots[] = {{-180, -200}, {180, -200}, {-200, 150}, {200, 150}, {0, -330}};

/// Presses `piece`, carries it to `to` and lets go once it has caught up with the finger.
void Carry(Player& player, std::string_view piece, const std::function<Vec2()>& to) {
  player.Press(player.Aim(piece));
  player.Wait(0.1f);
  player.MoveTo(to(), 0.6f);
  player.Wait(0.6f);
  player.Release();
  player.Wait(0.2f);
}

/// Carries a name to just short of its place, and then onto it, and lets go as it snaps in.
void PlaceName(Player& player, std::string_view name, std::string_view place) {
  const Vec2 short_of = player.PlaceOf("letter") - Vec2(0, 600);
  player.Press(player.Aim(name));
  player.MoveTo(short_of, 0.4f);
  player.Wait(0.6f);
  player.MoveTo(player.PlaceOf(place), 0.15f);
  player.WaitUntil([&] { return !player.Sees(place); }, "the name in its place", 1);
  player.Release();
}

void PlaceNames(Player& player) {
  PressPlay(player);
  Await(player, "bride hint/hand", 4.2f);
  // Dropped short, a name stays where it lies.
  const Vec2 start = player.PlaceOf("bride's name");
  Carry(player, "bride's name", [&] { return start + Vec2(0, 150); });
  Expect(glm::distance(player.PlaceOf("bride's name"), start + Vec2(0, 150)) < 40, "the name left where it fell");
  PlaceName(player, "bride's name", "bride's place");
  // In its place, it no longer moves, and alone it opens nothing.
  const Vec2 placed = player.PlaceOf("bride's name");
  Carry(player, "bride's name", [&] { return placed - Vec2(300, 300); });
  Expect(!player.Sees("bride's place") && glm::distance(player.PlaceOf("bride's name"), placed) < 5,
         "the bride's name kept in its place");
  player.Wait(1.5f);
  Expect(!player.Sees("heart sticker"), "no stickers before both names");
  PlaceName(player, "groom's name", "groom's place");
}

void PlaceStickers(Player& player) {
  ExpectSeconds(player.WaitFor("sticker hint/hand"), 1 + 1.5f, "the stickers' hint");
  const char* stickers[] = {"heart sticker", "star sticker", "daisy sticker", "ring sticker", "bow sticker"};
  // One let go beside the letter goes back.
  const Vec2 home = player.PlaceOf("heart sticker");
  Carry(player, "heart sticker", [&] { return player.PlaceOf("letter") + Vec2(520, 0); });
  player.Wait(0.5f);
  Expect(glm::distance(player.PlaceOf("heart sticker"), home) < 10, "the sticker back where it was");
  for (int sticker = 0; sticker < 4; ++sticker) {
    Carry(player, stickers[sticker], [&] { return player.PlaceOf("letter") + kStickerSpots[sticker]; });
  }
  // A sticker already on counts once, however often it is touched.
  for (int tap = 0; tap < 2; ++tap) player.Tap("star sticker");
  player.Wait(3);
  Expect(player.Sees("letter") && !player.Sees("envelope"), "no envelope before the fifth sticker");
  Carry(player, stickers[4], [&] { return player.PlaceOf("letter") + kStickerSpots[4]; });
}

void Seal(Player& player) {
  player.Tap("Seal it!");
  ExpectSeconds(player.WaitFor("seal hint/hand"), 3.5f, "the letter, ready to go in");
  player.TapAt({540, 1000});
  ExpectSeconds(player.WaitFor("win panel"), 2.5f, "the sealed envelope");
}

void Daisies(Player& player) {
  PlaceNames(player);
  PlaceStickers(player);
  ExpectSeconds(player.WaitFor("envelope"), 2.5f - 0.2f, "the envelope");
  ExpectSeconds(player.WaitFor("Daisies"), 1, "the envelope's papers");
  Expect(!player.Sees("Seal it!"), "nothing to seal before a paper is chosen");
  player.Tap("Hearts");
  player.Tap("Daisies");
  Seal(player);
}

void StarsByVideo(Player& player) {
  PlaceNames(player);
  PlaceStickers(player);
  player.Tap("Stars");
  // This one is for a video only, whatever tickets the player has.
  Expect(!player.Sees("ticket popup"), "no ticket offered");
  WatchVideo(player);
  player.WaitUntil([&] { return !player.Sees("video badge"); }, "the stars unlocked");
  player.Tap("Hearts");
  player.Tap("Stars");
  player.Wait(0.5f);
  Expect(!player.Sees("advert"), "the stars again, for nothing");
  Seal(player);
}

const Walkthrough walkthrough({
    {25, "daisies", Outcome::Win, Daisies},
    {25, "stars by video", Outcome::Win, StarsByVideo, {{"Ticket", 1}}},
});

}  // namespace
}  // namespace vow
