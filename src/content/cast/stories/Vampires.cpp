#include "content/cast/stories/Vampires.h"
#include "content/cast/Cast.h"

namespace vow::cast {
namespace {}  // namespace

CoupleProfile Vampires() {
  Person count = Vampire();
  count.name = "Count Nibble";
  return {.man = {count, 412, {{{"Loyal forever"}, {"A bit bitey", false}}}},
          .woman = {VampireBride(), 309, {{{"Night owl"}, {"Rescues bats"}}}},
          .approved = {Who::Man, {"Fangs a lot! It was love at first bite. 🦇"}},
          .refused = {Who::Woman, {"Never mind. We'll ask again in a hundred years."}}};
}

}  // namespace vow::cast
