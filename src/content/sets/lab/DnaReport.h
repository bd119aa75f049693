#pragma once

#include "content/screens/Day.h"

namespace vow {

class BabyDNALevelController;

/// The laboratory where the couple wait while the DNA report in the notebook is scratched open, with its screens and
/// the verdict. Links them to `dna`.
void AddDnaLab(const Day& day, BabyDNALevelController& dna);

}  // namespace vow
