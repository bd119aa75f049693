#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/cast/Roster.h"

#include "content/ceremony/HallRoom.h"
#include "game/minigames/investigation/horoscope/HoroscopeCoupleController.h"

namespace vow {

/// What the sphere reads for one couple: their two signs and what the stars make of them.
struct Horoscope {
  std::string signs;     ///< Such as "♌ Leo + ♎ Libra".
  std::string forecast;  ///< A line or two.
  bool blessed = false;  ///< The stars smile on them, so approving them is right.
};

/// The witch's crystal sphere on the desk, beside its workings under `level`: the judging, disabled, with the sphere's
/// sound and haptic, the hint that points at it, a card for each reading and the verdict buttons. Fill in the couples.
HoroscopeCoupleController& AddWitchSphere(const HallRoom& room, Object& level,
                                          const std::array<Horoscope, 2>& readings);

/// The two couples whose stars are read, waiting in the aisle, in `judging`'s queue. Returns their roots.
std::vector<Ref<Object>> AddStarCouples(const HallRoom& room, HoroscopeCoupleController& judging,
                                        const std::array<CoupleProfile, 2>& profiles);

}  // namespace vow
