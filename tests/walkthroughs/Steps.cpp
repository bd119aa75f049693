/*
 * Gives the walkthroughs their shared touches, waits and checks. The larger steps are built from
 * the smaller ones: paying by video chooses the video and then watches it, and skipping a day
 * presses Play first. Timed checks compare the seconds that a wait returned with the expected
 * ones, and a failed check ends in Expect, which throws. VoiceCheck works alongside the steps,
 * listening after each frame.
 */
#include "walkthroughs/Steps.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "player/Sight.h"

namespace vow {
namespace {

void WaitOutAdvert(Player& player) {
  player.WaitUntil([&] { return !player.Sees("advert"); }, "the advert's end");
}

std::string TextOn(const Object& bubble) {
  const Text* text = bubble.FindInChildren<Text>();
  return text ? text->text : "";
}

}  // namespace

VoiceCheck::VoiceCheck(Player& player) : player_(player) {
  player.afterFrame.Add(tracker_, [this] { Listen(); });
}

// Stops listening first, then reports. It may throw, which a destructor can do only when declared
// noexcept(false), and it keeps quiet while another exception is unwinding, since a second one
// would end the program.
VoiceCheck::~VoiceCheck() noexcept(false) {
  player_.afterFrame.Remove(tracker_);
  if (!std::uncaught_exceptions()) Expect(unvoiced_.empty(), "a voice on every line, also on \"" + unvoiced_ + "\"");
}

void VoiceCheck::Listen() {
  std::vector<const Object*> shown;
  for (const Object* bubble : sight::Named("bubble")) {
    if (sight::PlaceOf(*bubble)) shown.push_back(bubble);
  }
  for (const Object* bubble : shown) {
    // Only a bubble that was not up in the previous frame starts a wait. One that goes and comes
    // back is waited for again.
    if (std::find(shown_.begin(), shown_.end(), bubble) == shown_.end()) waiting_.push_back({bubble, 0});
  }
  shown_ = std::move(shown);
  // Any voice heard settles every line still waiting, as voices are not matched to bubbles.
  if (player_.HearsAVoice()) waiting_.clear();
  for (auto& [bubble, frames] : waiting_) {
    // The count starts in the frame where the bubble appears, so a line is called silent in its
    // seventh frame without a voice. Only the first such line is kept for the message.
    if (++frames > kFramesToSpeak && unvoiced_.empty()) unvoiced_ = TextOn(*bubble);
  }
  std::erase_if(waiting_, [](const auto& line) { return line.second > kFramesToSpeak; });
}

void ReachStartScreen(Player& player) {
  const std::vector<std::string> onward{
      "Claim",     "Open the book",      "chapter book/Close", "personality quiz/Close",
      "Spruce up", "upgrade store/Free", "upgrade store/Back", "start screen/Play"};
  // The gift popup opens a frame after the start screen.
  player.Wait(0.1f);
  // Taps whatever is in the way, in whichever order it turns up, and stops without a tap once Play
  // is found.
  for (std::string next; (next = player.WaitForAny(onward)) != onward.back();) player.Tap(next);
}

void PressPlay(Player& player) {
  ReachStartScreen(player);
  player.Tap("start screen/Play");
}

void DoubleTap(Player& player, Vec2 place) {
  player.TapAt(place);
  player.Wait(0.15f);
  player.TapAt(place);
}

void WatchVideo(Player& player) {
  // The advert must be seen to come first, since waiting for its end succeeds at once when none is
  // up.
  player.WaitFor("advert", 5);
  WaitOutAdvert(player);
}

void CloseVideoEarly(Player& player) {
  player.Tap("Close advert", 5);
  WaitOutAdvert(player);
}

void PayByTicket(Player& player) { player.Tap("Use ticket", 5); }

void SkipTheDay(Player& player, bool byTicket) {
  PressPlay(player);
  player.Tap("Skip");
  player.Tap("Skip day");
  if (byTicket) {
    PayByTicket(player);
  } else {
    PayByVideo(player);
  }
}

void DeclineTheGateAndSkip(Player& player) {
  player.Tap("No, thanks");
  player.Tap("skip panel/Close");
  player.Tap("No, thanks");
  player.Tap("Skip day");
  PayByVideo(player);
}

void TakeTheCalmQuiz(Player& player) {
  for (const char* answer :
       {"Hand out spoons", "We wait. Tea?", "Volcano surfing", "Backflip and catch", "Hum, softly", "Reveal"}) {
    player.Tap(answer);
  }
  PayByTicket(player);
  player.WaitToRead("A Calm Soul");
  player.Tap("That's me!");
  player.Aim("start screen/Play");
}

void ChooseVideo(Player& player) {
  // Without a ticket on offer the advert opens directly, and its close button shows that there is
  // nothing to pick.
  if (player.WaitForAny({"Close advert", "ticket popup/Watch video"}, 5) != "Close advert") {
    player.Tap("ticket popup/Watch video");
  }
}

void PayByVideo(Player& player) {
  ChooseVideo(player);
  WatchVideo(player);
}

void CollectReward(Player& player) {
  player.Tap("win panel/Collect");
  // The panel's going is not enough by itself: the engine must also have stopped calling the scene
  // new. If no advert is up after that, the last wait returns at once.
  player.WaitUntil([&] { return !player.Sees("win panel") && !TheEngine().SceneIsNew(); }, "the next scene");
  WaitOutAdvert(player);
}

void TouchThroughSettings(Player& player, std::string_view thing, const std::function<void()>& whileHeld) {
  // Found before the settings open, so that the press lands where the thing lies beneath them.
  const Vec2 place = player.PlaceOf(thing);
  player.Tap("Settings");
  player.Press(place);
  player.Wait(0.5f);
  whileHeld();
  // Away, so as not to work a switch that lies there.
  player.MoveTo({20, 20}, 0.1f);
  player.Release();
  player.Tap("settings/Close");
}

void Expect(bool holds, std::string_view what) {
  if (!holds) throw PlayFailure(fmt::format("expected {}", what));
}

void ExpectSeconds(float took, float expected, std::string_view what, float slack) {
  // Coming too early fails just like coming too late. With 4.5 s expected and the default slack,
  // 4.4 s passes and 4.7 s does not.
  Expect(std::abs(took - expected) <= slack, fmt::format("{} after {:.2f} s, not {:.2f} s", what, expected, took));
}

void Await(Player& player, std::string_view name, float seconds) { ExpectSeconds(player.WaitFor(name), seconds, name); }

void Hear(Player& player, std::string_view words, float seconds) {
  ExpectSeconds(player.WaitToRead(words), seconds, words);
}

void Choose(Player& player, std::string_view answer, float seconds) {
  Await(player, answer, seconds);
  player.Tap(answer);
}

}  // namespace vow
