#pragma once

#include <string>

#include "content/kit/widgets/ScratchCover.h"
#include "content/kit/widgets/Styles.h"

namespace vow {

/// A lottery card, 1.08 by 0.9 metres and facing -z, whose foil is rubbed off to show three of its symbol. Its stamps
/// are `AddScratchStamp`s on the card.
ScratchCover& AddScratchCard(Object& parent, const std::string& title, const std::string& symbol, const Hue& hue);

}  // namespace vow
