#pragma once

#include "content/kit/figure/Figure.h"
#include "game/minigames/action/mafia_escape/EscapeMafia_Screw.h"
#include "game/minigames/action/mafia_escape/MafiaChairPart.h"

namespace vow {

/// The boss's room, whose doorway is at the origin, with the room towards -z.
struct Hideout {
  Object& root;
  Object& door;  ///< Open at first.
};

Hideout BuildHideout(Object& parent);

/// The heroine, roped to a chair at `position`, and the disabled stage in which she breaks it. Who guards her and
/// what comes next are for the day to link.
MafiaChairPart& AddChairStage(const Hideout& hideout, Object& level, Vec3 position, float yaw);

/// The chain of screws in the door's hinges, all disabled. The last one needs its camera, character and pose linked.
/// `worker` holds the screwdriver, and should stand with it at her right hand.
std::vector<Ref<EscapeMafia_Screw>> AddHingeScrews(const Hideout& hideout, Object& level, const Figure& worker);

}  // namespace vow
