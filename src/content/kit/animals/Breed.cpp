/*
 * Joins every field of a breed except its name into one text key, so a new field that changes the
 * look must be added here.
 */
#include "content/kit/animals/Breed.h"

#include <fmt/core.h>

namespace vow {

std::string Breed::Key() const {
  std::string key = fmt::format("{} {} {} {} {} {} {} {} {}", int(species), int(markings), int(ears), darkEars,
                                int(tail), int(neckwear), bow, height, length);
  for (const Color& color : {coat, pale, dark, iris, ribbon})
    key += fmt::format(" {},{},{}", color.r, color.g, color.b);
  return key;
}

}  // namespace vow
