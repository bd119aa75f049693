#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"
#include "game/services/Rewarded.h"

namespace vow {

/// The offer of a day's minigame for a ticket or a video, on its own panel. In direct play it is passed over. Declining
/// it leads to the day's paid skip, never to a free day.
class MinigameGate : public Behaviour {
 public:
  /// From the ticket or the show to the first stage of the minigame.
  static constexpr float kStartDelay = 0.1f;

  Ref<Object> rvPanel;     ///< The gate's panel; hidden at first.
  RewardedVideo video;     ///< Its placement and reward event.
  Action next;             ///< Starts the minigame.
  bool videoOnly = false;  ///< No ticket stands in for the video.

  /// Shows the gate, or in direct play goes on to the minigame.
  void Open();
  /// The button "Play now": for a ticket or a video (or a video only), granted at the show.
  void PlayMinigame();
  void PlayMinigameFree();
  /// The button "No, thanks": the skip panel's ticket-or-video offer. The gate comes back when that panel is closed.
  void Decline();

 private:
  void OnUpdate() override;
  Routine StartNext();

  Once started_;
  bool declined_ = false;
};

}  // namespace vow
