#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// Two redheads with freckles, whose baby got mixed up at the nursery.
Person FreckledFather();
Person FreckledMother();
/// Their baby, and two others.
Person FreckledBaby();
Person CurlyBaby();
Person CoolBaby();

}  // namespace vow::cast
