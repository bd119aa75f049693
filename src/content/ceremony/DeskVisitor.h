#pragma once

#include <string>

#include "content/cast/Actor.h"
#include "content/ceremony/HallRoom.h"
#include "content/kit/staging/Cues.h"

namespace vow {

/// Metres down the aisle at which a visitor waits for the day to begin.
inline constexpr float kVisitorWaits = 3.6f;

/// Someone who comes up the aisle alone, before any couple, to ask the officiant a favour in two lines at the desk,
/// the first in close-up. `intro` is the day's rules that walk them there; they keep the visitor's voice, spot,
/// bubbles and waits under the names that all such rules share. Who the visitor is to the rules, and the map that
/// the rules hide, each names for itself.
template <class Intro>
Actor AddDeskVisitor(const HallRoom& hall, Intro& intro, const Person& person, const std::string& first,
                     const std::string& second) {
  const Actor visitor(BuildFigure(hall.root, person, {0, 0, kVisitorWaits}, 180), hall.root);
  intro.source = visitor.source;
  intro.walkPose = hall.set.spots.judging;
  ShowWith(Script(visitor, first, Intro::kTalk1Seconds, intro.talkBubble, intro.clip1), AddCloseUp(hall.root, 0));
  Script(visitor, second, Intro::kTalk2Seconds, intro.talkBubble2, intro.clip2);
  return visitor;
}

}  // namespace vow
