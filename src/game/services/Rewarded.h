#pragma once

#include <string>

#include "game/services/AdManager.h"

// The shape of every offer of something for a video:
//
//   void Shop::BuyRV() {
//     if (OfferTicket(Call(*this, &Shop::BuyRV), Call(*this, &Shop::Buy))) return;  // Only where tickets count.
//     if (PlayRewarded({.placement = "RV_Shop", .event = "Shop", .resumeTime = true})) Buy();
//   }
//
// That grants at the show. To grant only for a video watched to its end, join in place of the call:
// `AdManager::RewardedVideoCompleted.Add(*this, &Shop::Buy)`.
namespace vow {

/// Which reports go with a video, in their order. Event is the analytics reward event.
enum class VideoReports { ShowEvent, ShowAttributionEvent, EventShowAttribution };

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

}  // namespace vow
