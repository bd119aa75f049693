#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// Everyone in this folder, which has a file for the people of each day's story.
std::vector<Person> StoryPeople();

}  // namespace vow::cast
