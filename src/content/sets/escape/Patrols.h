#pragma once

#include "content/kit/figure/Figure.h"
#include "content/props/Props.h"
#include "engine/physics/VisionCone.h"
#include "engine/scene/Scene.h"
#include "game/minigames/action/stealth_escape/EscapeSecurity.h"

namespace vow {

class EscapeWalker;

/// A guard's beat along x at depth `z`: he walks from `fromX` to `toX` and back, each leg `seconds` long, facing
/// the way he walks.
struct GuardBeat {
  std::string name;  ///< Of the object that walks it.
  float z = 0;
  float fromX = -3, toX = 3;
  float seconds = 4;
  Wedge sight;
};

/// A guard of `who`, holding `gun` in his right hand, on his beat under `stage`, with his sight, which catches
/// `walker`, and his shot `bolt`. The stage must be shown no earlier than the walker, whom the sight looks for.
EscapeSecurity& AddEscapeGuard(Object& stage, const Person& who, const GuardBeat& beat, EscapeWalker& walker,
                               const Prop& gun, Template bolt);

/// A bolt that flies at `speed` and hits with a buzz: for a guard's `projectile`.
Template ShotOf(const Prop& bolt, float speed = 12);

}  // namespace vow
