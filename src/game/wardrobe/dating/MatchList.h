#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/Visibility.h"

// The people liked, each with the date that their history allows, and the way back to the pile.
namespace vow {

class Image;
class Text;

/// The match list: shows each liked person's element as it is shown.
class Tinder_MatchedListController : public Behaviour {
 public:
  Ref<Object> swipeMatch, matchedList;
  Objects matchedListElements;  ///< Each has a Tinder_MatchedListElementController.
  Ref<Object> newMatchBTN;      ///< Hidden once nobody is left in the pile. Optional.

  void NewMatchBTN();
  /// For a ticket or a video, granted a moment after the show.
  void NewMatchBTNRV();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnEnable() override;
  Routine NewMatchSoon();

  bool pending_ = false;
};

/// One person in the list, and the record through which the pile and the closet reach that person's date.
class Tinder_MatchedListElementController : public Behaviour {
 public:
  int index = 0;
  Ref<Object> tinder;                      ///< The app's screen, hidden as a date begins.
  Ref<Object> itsaMatchPanel;              ///< Shown as a date begins.
  Ref<Object> matchedList;                 ///< The list, shrunk as a date begins.
  Ref<Object> thePerson, theSecondPerson;  ///< The first and the second date.
  Ref<Image> thePersonIMG, itsaMatchIMG;
  Ref<Object> info;
  std::string infoPrew;
  Ref<Image> infoIMG;
  Ref<Text> infoTXT, nameTXT, infonameTXT;
  Ref<Object> rvBTN, dateAgainBTNRV, comingSoonBTN, secondDateBTNRV;

  // Each for a ticket or a video.
  void GoDateRV();
  void GoDateAgainRv();
  void SecondDateRV();
  // The free ones, which the ticket pays for.
  void GoDate();
  void GoDateAgain();
  void SecondDate();
  /// The good ending of the person's first date.
  void NiceDate();
  void InfoBTN();

  Routine Date(bool isRV);
  Routine DateRv();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnUpdate() override;
  Once begun_;  ///< One date a visit.
};

/// The match panel, a fade, and the date closet. `marksDateEnd` for a date from the pile, after which the scene
/// opens on the list.
Routine OpenDate(Ref<Tinder_MatchedListElementController> person, bool marksDateEnd);

}  // namespace vow
