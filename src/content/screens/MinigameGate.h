#pragma once

#include <string>

#include "content/kit/widgets/Panels.h"
#include "game/core/flow/MinigameGate.h"

namespace vow {

struct Gate {
  std::string title;
  Picture picture;    ///< An emoji or a portrait.
  std::string pitch;  ///< What the minigame is, in up to two lines.
  RewardedVideo video;
  Action next;  ///< Starts the minigame, once it is paid for.
  bool videoOnly = false;
};

/// The hidden panel, named "gate", that offers a minigame for a ticket or a video ("Play now"), or the day's skip ("No,
/// thanks"), and the rules behind it, which are opened with MinigameGate::Open.
MinigameGate& AddMinigameGate(Object& parent, const Gate& gate);

}  // namespace vow
