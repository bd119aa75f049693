/*
 * Poses a couple for two photos on day 55 by dragging handles onto their spots, then snaps each
 * picture. One run works briskly and first tries a handle too early; the other waits for the hints
 * and checks when they come and go. Both share Pose, which also checks that the player feels each
 * handle snap into place.
 */
#include <memory>

#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// Drags each handle onto its spot, holding on until it snaps there.
void Pose(Player& player, const std::vector<std::string>& handles) {
  // The frame callback is not removed when Pose returns, so it shares ownership of the flag; a
  // plain local would be gone by the next frame.
  const auto felt = std::make_shared<bool>(false);
  // Firmer than the buzz of a grip.
  player.afterFrame.Add([&player, felt] { *felt = *felt || player.Feels(0.5f); });
  for (const std::string& handle : handles) {
    const std::string spot = "spot for " + handle;
    *felt = false;
    // The flag is cleared before each press, so a snap felt for the previous handle can't count
    // for this one. The release comes last, since the handle must be held until its spot is done.
    player.Press(player.Aim(handle));
    player.MoveTo(player.PlaceOf(spot), 0.7f);
    player.WaitFor(spot + "/done", 2);
    Expect(*felt, "a buzz as it snaps into place");
    player.Release();
  }
}

/// The first handle stays put until the example photo has settled in its corner.
void TryTooSoon(Player& player, const std::string& handle) {
  const Vec2 before = player.Aim(handle);
  player.Press(before);
  player.MoveTo(player.PlaceOf("spot for " + handle), 0.5f);
  player.Wait(0.3f);
  // A small tolerance is enough, because a handle that followed the drag would be near its spot by
  // now.
  Expect(glm::distance(player.PlaceOf(handle), before) < 2, "no posing while the example photo comes in");
  player.Release();
}

void TakePhoto(Player& player) {
  Await(player, "Snap it!", 0.5f);
  player.Tap("Snap it!");
  Expect(!player.Sees("Snap it!"), "the photo panel gone");
}

void PoseBothPhotos(Player& player) {
  PressPlay(player);
  Hear(player, "police line-up", 2 + 3.5f);
  Hear(player, "startled owl", 4);
  Await(player, "example photo: hooray", 4 + 1.5f + 1);
  TryTooSoon(player, "his right hand");
  player.WaitUntil([&] { return player.Sees("his right hand/handle"); }, "the first handle");
  Pose(player, {"his right hand", "her left hand", "his left foot"});
  TakePhoto(player);
  Await(player, "example photo: ta-da", 2);
  // The second pose ends with his right foot where the first had his left, so the two lists can't
  // be merged.
  Pose(player, {"his right hand", "her left hand", "his right foot"});
  TakePhoto(player);
  Await(player, "win panel", 2 + 2);
}

/// Waits to be shown how: a hand drags each handle to its spot, and goes once the handle is taken.
void FollowTheHints(Player& player) {
  PressPlay(player);
  // The sum is 16 s, the same as the three waits in PoseBothPhotos together: 5.5, 4 and 6.5.
  Await(player, "example photo: hooray", 2 + 3.5f + 4 + 4 + 1.5f + 1);
  Await(player, "hint/hand", 5.5f);
  player.Press(player.Aim("his right hand"));
  player.Wait(0.1f);
  Expect(!player.Sees("hint/hand"), "the hint gone while the handle is held");
  player.MoveTo(player.PlaceOf("spot for his right hand"), 0.7f);
  player.WaitFor("spot for his right hand/done", 2);
  player.Release();
  Await(player, "hint/hand", 0.5f + 1.2f);
  player.Press(player.Aim("her left hand"));
  player.MoveTo(player.PlaceOf("spot for her left hand"), 0.7f);
  player.WaitFor("spot for her left hand/done", 2);
  player.Release();
  Pose(player, {"his left foot"});
  // The second handle's hint was due within 1.7 s, so 3 s without one shows that none is coming.
  player.Wait(3);
  Expect(!player.Sees("hint/hand"), "no hint for a handle that is done");
  player.Tap("Snap it!");
  Await(player, "example photo: ta-da", 2);
  Pose(player, {"his right hand", "her left hand", "his right foot"});
  TakePhoto(player);
  Await(player, "win panel", 2 + 2);
}

const Walkthrough walkthrough({
    {55, "pose both photos", Outcome::Win, PoseBothPhotos},
    {55, "follow the hints", Outcome::Win, FollowTheHints},
});

}  // namespace
}  // namespace vow
