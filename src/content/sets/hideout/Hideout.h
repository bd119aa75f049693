#pragma once

#include "content/kit/figure/Figure.h"
#include "content/screens/Day.h"
#include "content/screens/MinigameGate.h"
#include "game/minigames/action/mafia_escape/EscapeMafia_Screw.h"
#include "game/minigames/action/mafia_escape/MafiaChairPart.h"
#include "game/minigames/action/mafia_escape/MafiaEscape.h"
#include "game/minigames/action/mafia_fight/MafiaFight.h"
#include "game/minigames/action/stealth_escape/EscapeMafia.h"

namespace vow {

/// The boss's room, whose doorway is at the origin, with the room towards -z.
struct Hideout {
  Object& root;
  Object& door;     ///< Open at first.
  Object& ceiling;  ///< Of the room and of whatever is added beyond it.
};

Hideout BuildHideout(Object& parent);

struct FistFight {
  MafiaFight& fight;
  Object& stage;   ///< Hidden: the chair's hand-over shows it, and the fight starts.
  Object& camera;  ///< Hidden, from the side.
};

/// The freed heroine and a guard of the boss's squaring up in the room, with their health bars and the tap hint.
/// What follows the fight is for the day to link.
FistFight AddFistFight(const Hideout& hideout, Object& level);

/// The long hall behind the room, along -z, with the way out at its end tagged as the walk's goal. Its ceiling is
/// under the hideout's.
Object& AddBackHall(const Hideout& hideout);

/// After the fight, the walk past two guards down the back hall, which `fistFight` hands over to: the heroine as a
/// walker, the stick, the hall's guards and the cameras, with the room's ceiling off for the view from above.
EscapeMafia& AddSneakOut(const Hideout& hideout, Object& level, const FistFight& fistFight);

/// The boss's second, asleep on his chair by the door for as long as he is needed.
Object& AddSleepyGuard(const Hideout& hideout);

/// The boss, who walks in, says his piece, locks her in and laughs, and then the gate of `gate`'s words, which leads
/// to `chair`.
MafiaEscape& AddBossTalk(const Day& day, const Hideout& hideout, MafiaChairPart& chair, Gate gate);

/// The heroine, roped to a chair at `position`, and the disabled stage in which she breaks it. Who guards her and
/// what comes next are for the day to link.
MafiaChairPart& AddChairStage(const Hideout& hideout, Object& level, Vec3 position, float yaw);

/// The chain of screws in the door's hinges, all disabled. The last one needs its camera, character and pose linked.
/// `worker` holds the screwdriver, and should stand with it at her right hand.
std::vector<Ref<EscapeMafia_Screw>> AddHingeScrews(const Hideout& hideout, Object& level, const Figure& worker);

}  // namespace vow
