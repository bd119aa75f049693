#pragma once

#include <string_view>

#include "player/Player.h"

// What a player does on many days. Each throws PlayFailure when it cannot be done.
namespace vow {

/// Claims the day's gift and looks at the new chapter, if either is in the way, until Play can be pressed.
void ReachStartScreen(Player& player);
void PressPlay(Player& player);

/// Two taps, as quickly as a finger makes them by mistake.
void DoubleTap(Player& player, Vec2 place);

/// Opens the settings, holds a finger on the place where `thing` lies under them, and closes them again.
void TouchThroughSettings(
    Player& player, std::string_view thing, const std::function<void()>& whileHeld = [] {});

/// Waits for an advert to fill the screen, and sits through it.
void WatchVideo(Player& player);
/// Waits for an advert to fill the screen, and closes it.
void CloseVideoEarly(Player& player);

// After a press on something that costs a ticket or a video.

/// The player must have a ticket: `{{"Ticket", 1}}` in the save.
void PayByTicket(Player& player);
/// Picks the video if a ticket is offered. The advert then fills the screen.
void ChooseVideo(Player& player);
/// Picks it and watches it to its end.
void PayByVideo(Player& player);

/// Skips the day from its start, by a ticket (which the save must hold) or by a video.
void SkipTheDay(Player& player, bool byTicket);
/// At a minigame's gate: "No, thanks" offers the day's skip, which closed leaves the gate as it was; then the skip,
/// by video.
void DeclineTheGateAndSkip(Player& player);

/// Gives the personality quiz five calm answers and reveals its result for a ticket, which the save must hold.
void TakeTheCalmQuiz(Player& player);

/// Takes the win panel's plain reward, and waits for the next scene and past any advert before it.
void CollectReward(Player& player);

/// Listens, while it lives, for a voice on each speech bubble that comes up, and fails at its end if one was silent.
class VoiceCheck {
 public:
  explicit VoiceCheck(Player& player);
  ~VoiceCheck() noexcept(false);

 private:
  /// A voice begins with its bubble, and is mixed by the next frame.
  static constexpr int kFramesToSpeak = 6;

  void Listen();

  Player& player_;
  Tracked tracker_;
  std::vector<const Object*> shown_;
  std::vector<std::pair<const Object*, int>> waiting_;
  std::string unvoiced_;
};

/// `what` says what should hold.
void Expect(bool holds, std::string_view what);
/// For the seconds that a wait returns. The slack allows for the frames of a touch.
void ExpectSeconds(float took, float expected, std::string_view what, float slack = 0.15f);

// These wait for something that should come `seconds` after whatever was last waited for or touched.

void Await(Player& player, std::string_view name, float seconds);
void Hear(Player& player, std::string_view words, float seconds);
/// Taps it too.
void Choose(Player& player, std::string_view answer, float seconds);

}  // namespace vow
