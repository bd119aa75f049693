#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// The screen that pays money and tickets for videos watched to their end.
class TicketPopUp : public Behaviour {
 public:
  static constexpr int kMoney = 100;
  static constexpr int kTickets = 2;

  // Set while that reward is pending.
  bool MoneyRV = false;
  bool TicketRV = false;

  /// A ticket will do in place of the video.
  void RV_EarnMoney();
  void RV_EarnTicket();
  /// Pays what is pending.
  void OnRewardedVideoCompleted();
};

/// A button that pays at the show of a video.
class WatchRewardedAdForMoney : public Behaviour {
 public:
  static constexpr int kMoney = 500;

  void WatchAD();
};

}  // namespace vow
