#pragma once

#include <string>

#include "content/kit/widgets/Panels.h"

namespace vow {

struct Gate {
  std::string title;
  Picture picture;    ///< An emoji or a portrait.
  std::string pitch;  ///< What the minigame is, in up to two lines.
  /// The button "Play now". It asks for the ticket or the video, and hides the gate once it has either.
  Action play;
  Action decline;  ///< The button "No, thanks". The gate is hidden before it runs.
};

/// The hidden panel, named "gate", that offers a minigame for a ticket or a video.
Object& AddMinigameGate(Object& parent, const Gate& gate);

}  // namespace vow
