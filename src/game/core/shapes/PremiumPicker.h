#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/Visibility.h"
#include "game/services/Rewarded.h"

namespace vow {

/// Three looks to choose from, of which the last is unlocked by a video (or a ticket, where one is offered) and then
/// stays free for the rest of the level. The first pick shows the confirm button; the confirm is taken once.
///
/// A minigame's own picker derives from it, names its operations as its buttons know them, and shows the look in
/// Apply. Only a video asked for here unlocks the look: one watched for anything else grants nothing.
class PremiumPicker : public Behaviour {
 public:
  static constexpr int kOptions = 3;
  static constexpr int kPremium = kOptions - 1;

  Objects buttons;  ///< Hidden at the confirm.
  Objects frames;   ///< The selection frame of each button.
  Ref<Object> confirmBTN;
  Ref<Object> rvIcon;   ///< The video badge on the premium button, until it is unlocked.
  RewardedVideo video;  ///< Its placement and reports.
  bool offersTicket = false;
  bool ticketBuysOnce = false;  ///< A ticket pays for one pick of the premium look, and unlocks nothing.
  bool rvEarn = false;          ///< The premium look is unlocked.

  /// For the buttons. The premium one asks for its video or ticket until it is unlocked.
  void Pick(int option);
  /// Hides the buttons and the confirm button, and goes on, once.
  void Confirm();
  /// The grant for a video watched to its end; also what the ticket buys.
  void OnRewardedVideoCompleted();

  bool IsConfirmed() const { return confirmed_.Taken(); }

  void CheckWiring(Wiring& wiring) const override;

 protected:
  /// Shows the look. Called at each pick, and at the grant.
  virtual void Apply(int option) = 0;
  /// What the confirm starts.
  virtual void Confirmed() = 0;

 private:
  void RequestPremium();
  void Grant();
  void GrantOnce() { Choose(kPremium); }
  void Choose(int option);

  PendingReward<> asked_;
  Once confirmed_;
};

}  // namespace vow
