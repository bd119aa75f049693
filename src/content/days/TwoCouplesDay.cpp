#include "content/ceremony/Hall.h"
#include "content/days/Days.h"

namespace vow {

/// One couple to marry and one to turn away. Either pleads if it is refused.
void TwoCouplesDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  hall.AddCouple(cast::CoupleOf("Mabel"));
  hall.AddCouple(cast::CoupleOf("Goldie"));
  AddBanner(hall.desk.verdictUi, "Read their file.\nTwo red flags? Reject!");
}

}  // namespace vow
