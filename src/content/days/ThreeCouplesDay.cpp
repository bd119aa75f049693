/*
 * Sets up a day with three couples in one hall, a first lesson from the cat guide and a masked
 * groom with a confession.
 */
#include "content/cast/stories/MaskedCouple.h"
#include "content/ceremony/HallLessons.h"
#include "content/ceremony/ThreeCoupleHall.h"
#include "content/days/Days.h"
#include "content/screens/tutorial/CatGuide.h"

namespace vow {

void ThreeCouplesDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const ThreeCoupleHall hall = BuildThreeCoupleHall(day);
  AddFirstCoupleLesson(hall.part.GetObject(), hall.desk, CatGuide(day.level),
                       "Three couples today! I'd say yes to these two.");

  hall.AddCouple(cast::CoupleOf("Kofi"));
  // This couple is kept in a variable because the confession is attached to its groom.
  const Couple masked = hall.AddCouple(cast::MaskedCouple());
  hall.AddConfession(masked.man, "All right! I'm only here for the presents.", "It's my third wedding this week!");
  hall.AddCouple(cast::CoupleOf("Hank"));
}

}  // namespace vow
