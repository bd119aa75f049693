#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// The bride whose wedding jewels were taken in the night.
Person RobbedBride();
/// Who came to her flat that week: the thief is the shady groom of the day before.
Person WindowCleaner();
Person PianoTuner();
/// Robbed in her turn: a groom's grandmother.
Person RobbedGranny();
/// The thief of the second robbery, in black from head to toe.
Person CatBurglar();

}  // namespace vow::cast
