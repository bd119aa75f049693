/*
 * Declares the makers of the superhero wedding's pair; each returns a Person by value.
 */
#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

Person SuperGroom();
Person RescuedBride();

}  // namespace vow::cast
