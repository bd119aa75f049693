#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "game/services/AdManager.h"

// The shape of every offer of something for a video, with the player's ticket offered first where tickets count:
//
//   void Shop::BuyRV() {
//     RequestReward(*this, &Shop::Buy, {.video = {.placement = "RV_Shop", .event = "Shop"},
//                                       .grant = Grant::OnCompletionJoinedBeforeShow,
//                                       .ticket = TicketOffer{Call(*this, &Shop::BuyRV), Call(*this, &Shop::Buy)}});
//   }
//
// A screen with several things to unlock records which one the video was asked for in a PendingReward.
namespace vow {

/// Which reports go with a video, in their order. Event is the analytics reward event, attribution the attribution
/// report of a rewarded show.
enum class VideoReports { ShowEvent, ShowAttributionEvent, EventShowAttribution, AttributionShowEvent };

struct RewardedVideo {
  std::string placement;
  std::string event;  ///< The reward event's name; empty sends none.
  VideoReports reports = VideoReports::ShowEvent;
  bool resumeTime = false;   ///< Sets the time scale to 1 first, and the pitch with it.
  bool followPitch = false;  ///< Only the pitch.
};

/// Opens the ticket-or-video popup if the player has a ticket and it is not open yet, and returns whether it did.
/// `again` is the asking handler itself: the popup's video button runs it while the popup is still open.
bool OfferTicket(Action again, Action byTicket);

bool IsVideoReady();

/// With a video ready, runs `beforeShow`, shows the video, sends its reports and returns true. Otherwise does nothing.
bool PlayRewarded(const RewardedVideo& video, const Action& beforeShow = {});

/// Videos shown since the game started: tells one video from the next.
int VideosShown();

/// When the grant of a rewarded request comes.
enum class Grant {
  AtShow,                        ///< Just before the video shows, whether or not it is then watched to its end.
  OnCompletionJoinedBeforeShow,  ///< At the completion; joined on every request, even with no video ready.
  OnCompletionJoinedAfterShow,   ///< At the completion; joined only once the video has been shown.
};

/// The ticket's side of a request. `again` is the asking handler itself: the popup's video button runs it while the
/// popup is still open. `grant` is what the ticket buys.
struct TicketOffer {
  Action again;
  Action grant;
};

struct RewardRequest {
  RewardedVideo video;
  Grant grant = Grant::AtShow;
  std::optional<TicketOffer> ticket;  ///< Offered first, if the player has one.
  Action beforeShow;                  ///< With a video ready, runs before the grant and the show.
};

/// The one way to ask for a rewarded video. Returns whether the video was shown. A grant on completion leaves the
/// event itself when it runs (`AdManager::RewardedVideoCompleted.Remove(*this, &Mine::Grant)`).
template <class T, class Base>
bool RequestReward(T& asker, void (Base::*grant)(), const RewardRequest& request) {
  if (request.ticket && OfferTicket(request.ticket->again, request.ticket->grant)) return false;
  if (request.grant == Grant::OnCompletionJoinedBeforeShow) AdManager::RewardedVideoCompleted.Add(asker, grant);
  const bool shown = PlayRewarded(request.video, [&] {
    if (request.beforeShow) request.beforeShow();
    if (request.grant == Grant::AtShow) (asker.*grant)();
  });
  if (shown && request.grant == Grant::OnCompletionJoinedAfterShow) AdManager::RewardedVideoCompleted.Add(asker, grant);
  return shown;
}

/// The same for a grant at the show that is any action, or none where the caller goes on itself when it returns true.
bool RequestReward(const RewardRequest& request, const Action& atShow = {});

/// Which of a screen's unlockables a video was asked for. The completion grants that one, once; after a video
/// shown for anything else, nothing.
template <class Kind = std::monostate>
class PendingReward {
 public:
  /// Right after the show.
  void Ask(Kind kind = {}) { asked_ = {kind, VideosShown()}; }
  void Clear() { asked_.reset(); }
  /// The kind asked for by the last video shown, the first time only.
  std::optional<Kind> Take() {
    const auto asked = std::exchange(asked_, std::nullopt);
    if (!asked || asked->second != VideosShown()) return std::nullopt;
    return asked->first;
  }
  /// The same, if `match` holds for it: another kind is left pending.
  template <class Match>
  std::optional<Kind> TakeIf(Match match) {
    if (!asked_ || !match(asked_->first)) return std::nullopt;
    return Take();
  }

 private:
  std::optional<std::pair<Kind, int>> asked_;
};

}  // namespace vow
