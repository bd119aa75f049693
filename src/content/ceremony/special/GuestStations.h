#pragma once

#include <optional>
#include <string>

#include "content/kit/figure/Person.h"
#include "content/props/IdentityCard.h"

namespace vow {

struct DoorCheck;
class GuestLevel_TheGuestController;

/// How the verdict on a guest is given.
enum class GuestTool {
  Buttons,   ///< A tick and a cross to tap.
  Swipe,     ///< A drag to the right or the left, or the same two buttons.
  Scribble,  ///< A red or a green pen, picked, then a scribble over the name.
  Star,      ///< The special guest: let her in, send her off, or turn her away for a video.
};

struct Invitee {
  Person person;
  GuestTool tool = GuestTool::Buttons;
  bool banned = false;  ///< Letting them in loses the day.
  /// A card to show at the checkpoint: it must be read and handed back before the verdict.
  std::optional<CardFace> card;
};

/// A guest in line at `place`, with the close-up, the list, the pen, the tick and the cross, and the tool's controls.
/// `last` ends the day.
GuestLevel_TheGuestController& AddInvitee(const DoorCheck& door, int place, const Invitee& invitee, bool last);

}  // namespace vow
