#pragma once

#include <optional>
#include <string>

#include "content/kit/figure/Person.h"
#include "engine/scene/Object.h"
#include "engine/ui/Picture.h"

namespace vow {

/// What an identity card says.
struct CardFace {
  Person holder;  ///< Whose name and photo are on it.
  int age = 0;
  /// A forger's card: a sticker where the town seal goes, a marker moustache on the photo, and a strip of tape with the
  /// name of the one who carries it.
  bool forged = false;
  std::string bearer;            ///< Who carries it; on a forged card, the name on the tape.
  std::optional<Picture> thumb;  ///< A thumbprint, where the seal goes, on a police file card.
};

/// An identity card, its face to -z like any prop, `width` metres across, with a box to be tapped or picked up. The
/// name, the age and the seal are large enough to be checked at a glance once it is held up.
Object& AddIdentityCard(Object& parent, const CardFace& face, float width);

}  // namespace vow
