#pragma once

#include "content/runner/WalkStops.h"
#include "engine/base/Event.h"
#include "engine/scene/Scene.h"

namespace vow {

class Animator;
class RunnerPart;

/// The pace gauge, the hold hint and the opening words.
void AddPaceControls(Object& parent, RunnerPart& runner);

/// That many coins, which fly to the counter and are paid there.
Template CoinFlight(int coins);

// These start hidden.
Object& AddGiftCard(Object& parent, std::string note, int coins, Action take);
Object& AddQuizCard(Object& parent, const std::vector<Fib>& fibs, Animator& heroine);
Object& AddOfferCard(Object& parent, const Offer& offer, Action accept, Action refuse);

}  // namespace vow
