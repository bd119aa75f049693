#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/kit/figure/Person.h"

// What the heroine's closet holds. Saves name an item by its position, so the order stays.
namespace vow::cast {

/// How a closet item is come by.
struct Cost {
  int money = 0;  ///< Without money or a video, it is owned from the start.
  bool video = false;
};

inline constexpr Cost kForVideo{.video = true};

struct Hairdo {
  std::string name;
  Hair hair;
  Cost cost;
};

struct Costume {
  std::string name;
  Outfit outfit;
  Cost cost;
  std::vector<Accessory> extras;
};

const std::vector<Hairdo>& Hairdos();
const std::vector<Costume>& Costumes();

inline constexpr int kGuitarCostume = 5, kHarpCostume = 9, kSuperheroCostume = 11;

}  // namespace vow::cast
