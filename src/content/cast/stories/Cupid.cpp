#include "content/cast/stories/Cupid.h"

namespace vow::cast {

Person WearyCupid() {
  return {.name = "Cupe",
          .build = Build::Stout,
          .skin = skin::kPeach,
          .face = {.iris = 0x4F86F2},
          .hair = {HairStyle::Curly, hair::kBlond},
          .outfit = {Garment::Robe, kWhite, 0xFFC94A},
          .accessories = {{Item::Wings}, {Item::Sash}}};
}

}  // namespace vow::cast
