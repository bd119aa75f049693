#pragma once

#include "content/kit/figure/Person.h"

// The people of the super groom's, the cheater's, the collector's and the liar's weddings.
namespace vow::cast {

Person SuperGroom();
Person RescuedBride();
Person CheatingGroom();
Person CheatedBride();
/// The other woman in the photo.
Person Baker();
Person Collector();
/// The collector's toy, at the size of a person.
Person StarPrincess();
Person LyingGroom();
Person TrustingBride();

std::vector<Person> ComedyCast();

}  // namespace vow::cast
