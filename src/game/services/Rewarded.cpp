/*
 * Turns a request for a reward into either the ticket popup or a shown video with its reports.
 * RequestReward tries OfferTicket first and otherwise goes on to PlayRewarded, whose callback
 * makes the grant just before the show. The count of shown videos kept here is what a
 * PendingReward compares to tell whether its own video was the last one.
 */
#include "game/services/Rewarded.h"

#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/money/Popup_Controller.h"
#include "game/core/money/TicketManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionManager.h"

namespace vow {

bool OfferTicket(Action again, Action byTicket) {
  if (TicketManager::instance->ticket <= 0) return false;
  auto& popup = Require<Popup_Controller>(Search::IncludeHidden);
  // The popup's video button asks again with the popup still open; false here lets that second
  // request go on to the video.
  if (popup.GetObject().IsShown()) return false;
  popup.AddButtonEvent(std::move(again), std::move(byTicket));
  popup.GetObject().Show();
  return true;
}

namespace {

int videosShown = 0;

}  // namespace

int VideosShown() { return videosShown; }

bool IsVideoReady() { return AdManager::instance && AdManager::instance->IsRewardedAdReady(); }

bool PlayRewarded(const RewardedVideo& video, const Action& beforeShow) {
  if (!IsVideoReady()) return false;
  // A skip whose video was closed early would take this one for its own, and end the day under what was paid for.
  if (LevelManager::instance) {
    AdManager::RewardedVideoCompleted.Remove(*LevelManager::instance, &LevelManager::OnRewardedVideoCompleted);
  }
  if (video.resumeTime) Time().scale = 1;
  if (beforeShow) beforeShow();
  if (video.resumeTime || video.followPitch) FollowPitch();

  const auto sendEvent = [&] {
    if (!video.event.empty()) AnalyticsManager::instance->RewardedEvent(video.event);
  };
  const auto sendAttribution = [] { AttributionManager::instance->AttributionRewardedShowEvent(); };
  // EventShowAttribution gives event, show, attribution; ShowAttributionEvent gives show,
  // attribution, event; ShowEvent sends no attribution.
  const bool eventFirst = video.reports == VideoReports::EventShowAttribution;
  if (eventFirst) sendEvent();
  if (video.reports == VideoReports::AttributionShowEvent) sendAttribution();
  AdManager::instance->ShowRewarded(video.placement);
  // Counted before the return, so an asker that then calls PendingReward::Ask stores this video's
  // number.
  ++videosShown;
  if (video.reports == VideoReports::ShowAttributionEvent || eventFirst) sendAttribution();
  if (!eventFirst) sendEvent();
  return true;
}

bool RequestReward(const RewardRequest& request, const Action& atShow) {
  // This overload has no asker to join to the completion event.
  if (request.grant != Grant::AtShow) ThrowFault("a grant on completion needs its asker, to leave the event");
  if (request.ticket && OfferTicket(request.ticket->again, request.ticket->grant)) return false;
  return PlayRewarded(request.video, [&] {
    if (request.beforeShow) request.beforeShow();
    if (atShow) atShow();
  });
}

}  // namespace vow
