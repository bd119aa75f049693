/*
 * Stages a check of grooms' identity cards, with one honest holder and one forger, opened by an
 * inspector's visit. Both holders join the same IDControlLevel, and a rule checks its arrest list
 * for exactly one true entry.
 */
#include "content/cast/stories/ForgedCard.h"
#include "content/ceremony/special/CardCheck.h"
#include "content/ceremony/special/Visitor.h"
#include "content/days/Days.h"
#include "engine/scene/Wiring.h"
#include "game/ceremony/special/IDControlLevel.h"

namespace vow {

/// An honest groom, and then one who has borrowed his grandmother's card.
void ShowYourCardDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  IDControlLevel& check = AddCardCheck(day);

  const CoupleProfile& honest = cast::CoupleOf("Milo");
  // The card bears the groom's own person and age, so picture and man agree.
  AddCardHolder(hall, check, honest,
                {.holder = honest.man.person,
                 .age = honest.man.age,
                 .onShowing = "Be kind. It's an awful photo.",
                 .onArrest = "But I'm really me!"});
  // Here the card shows a woman of 91 instead of the groom, and the forged flag marks the
  // mismatch. Adding or removing a forger breaks the rule below and the inspector's opening words.
  AddCardHolder(hall, check, cast::ForgerCouple(),
                {.holder = cast::Granny(),
                 .age = 91,
                 .forged = true,
                 .onShowing = "Careful, the ink's still wet.",
                 .onArrest = "Don't tell Granny!"});
  // The inspector warns of one forger.
  StateRule(day.level, "exactly one groom to arrest",
            [check = Ref<IDControlLevel>(check)] { return std::ranges::count(check->arrest, true) == 1; });

  StageVisit(day, hall, day.level.Add<IDControlStart>(),
             {.visitor = cast::Inspector(),
              .firstLine = "Psst! A forger is getting married today. For the twelfth time.",
              .secondLine = "Check every groom's card. If the photo isn't him, arrest him! 🔍"});
}

}  // namespace vow
