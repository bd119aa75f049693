/*
 * Lists the people liked and starts their dates. Saved keys for each person decide who is listed
 * and which button they get, and the date methods write those keys before or while the closet
 * opens. The list's own dates and those from the pile go through OpenDate, which hands the person
 * to the closet. A Once on each person keeps ticket, video and repeated presses from starting that
 * person's date twice.
 */
#include "game/wardrobe/dating/MatchList.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/flow/LevelManager.h"
#include "game/services/Rewarded.h"
#include "game/wardrobe/dating/DateCloset.h"
#include "game/wardrobe/dating/DatingKeys.h"

namespace vow {
namespace {

using namespace dating;

constexpr float kMatchSeconds = 3, kFade = 2, kFadeCovers = 1;
constexpr float kGrantAfter = 0.1f;

bool IsSet(const std::string& key) { return Prefs().GetInt(key) == 1; }

}  // namespace

Routine OpenDate(Ref<Tinder_MatchedListElementController> person, bool marksDateEnd) {
  // The closet is still hidden at this point, so the search has to include hidden objects.
  auto& closet = Require<Date_ClosetController>(Search::IncludeHidden);
  // Set before the closet is shown, because its exit reads from here which date to open.
  closet.listElementController = person;
  person->itsaMatchIMG->picture = person->thePersonIMG->picture;
  // Shrunk rather than hidden, as this routine may be running on a person in the list.
  person->matchedList->SetLocalScale(0);
  person->itsaMatchPanel->Show();
  co_await Seconds(kMatchSeconds);
  LevelManager::instance->UseFade(kFade);
  co_await Seconds(kFadeCovers);
  // The closet comes up one second into the two-second fade, and the app goes only after it.
  closet.dateDress->Show();
  if (marksDateEnd) Prefs().SetInt(kDateEndKey, 1);
  person->tinder->Hide();
}

// The list

void Tinder_MatchedListController::OnEnable() {
  int left = 0;
  for (const Ref<Object>& element : matchedListElements) {
    const int index = element->Get<Tinder_MatchedListElementController>().index;
    element->SetActive(IsSet(PersonKey(kMatchedKey, index)));
    // Counts those not yet chosen: with five people and two of them chosen, three are left and the
    // button shows.
    left += IsSet(PersonKey(kChosenKey, index)) ? 0 : 1;
  }
  if (newMatchBTN) newMatchBTN->SetActive(left > 0);
}

void Tinder_MatchedListController::NewMatchBTN() {
  // Otherwise the next load of the scene would open on the list again and not on the pile.
  Prefs().SetInt(kDateEndKey, 0);
  swipeMatch->Show();
  matchedList->Hide();
}

void Tinder_MatchedListController::NewMatchBTNRV() {
  // Covers the short wait between the video's grant and NewMatchBTN, when another press would ask
  // for a second video.
  if (pending_) return;
  RequestReward({.video = {.placement = "RV_NewDatingMatch", .event = "NewDatingMatch", .resumeTime = true},
                 .ticket = TicketOffer{Call(*this, &Tinder_MatchedListController::NewMatchBTNRV),
                                       Call(*this, &Tinder_MatchedListController::NewMatchBTN)}},
                [this] { StartRoutine(NewMatchSoon()); });
}

Routine Tinder_MatchedListController::NewMatchSoon() {
  pending_ = true;
  co_await Seconds(kGrantAfter);
  pending_ = false;
  NewMatchBTN();
}

// A person in it

void Tinder_MatchedListElementController::OnUpdate() {
  // Read each frame, so a key written elsewhere changes the buttons without a call to this object.
  const bool dated = IsSet(PersonKey(kDatedKey, index));
  const bool second = IsSet(PersonKey(kSecondKey, index));
  const bool nice = IsSet(PersonKey(kNiceKey, index));
  if (!dated) {
    rvBTN->Show();
    dateAgainBTNRV->Hide();
  } else if (second) {
    comingSoonBTN->Show();
    HideAll({rvBTN, dateAgainBTNRV, secondDateBTNRV});
  } else if (nice) {
    secondDateBTNRV->Show();
    HideAll({rvBTN, comingSoonBTN, dateAgainBTNRV});
  } else {
    dateAgainBTNRV->Show();
    HideAll({rvBTN, comingSoonBTN});
  }
}

void Tinder_MatchedListElementController::GoDateRV() {
  // The guard is tested first, so no ticket is offered once this person's date has begun.
  if (begun_.Taken() || OfferTicket(Call(*this, &Tinder_MatchedListElementController::GoDateRV),
                                    Call(*this, &Tinder_MatchedListElementController::GoDate)))
    return;
  StartRoutine(Date(true));
}

void Tinder_MatchedListElementController::GoDateAgainRv() {
  if (begun_.Taken() || OfferTicket(Call(*this, &Tinder_MatchedListElementController::GoDateAgainRv),
                                    Call(*this, &Tinder_MatchedListElementController::GoDateAgain)))
    return;
  StartRoutine(Date(true));
}

void Tinder_MatchedListElementController::SecondDateRV() {
  if (begun_.Taken() || OfferTicket(Call(*this, &Tinder_MatchedListElementController::SecondDateRV),
                                    Call(*this, &Tinder_MatchedListElementController::SecondDate)))
    return;
  // Must precede the write below. Without a video Date does nothing, and the second date would be
  // marked as taken without having been opened.
  if (!IsVideoReady()) return;
  Prefs().SetInt(PersonKey(kSecondKey, index), 1);
  StartRoutine(Date(true));
}

void Tinder_MatchedListElementController::GoDate() {
  if (!begun_.Take()) return;
  // Written as the date begins, so one that is broken off still counts as the first.
  Prefs().SetInt(PersonKey(kDatedKey, index), 1);
  StartRoutine(OpenDate(*this, false));
}

void Tinder_MatchedListElementController::GoDateAgain() {
  if (begun_.Take()) StartRoutine(OpenDate(*this, false));
}

void Tinder_MatchedListElementController::SecondDate() {
  if (!begun_.Take()) return;
  // Has to be saved before the closet's exit, which reads it to choose between thePerson and
  // theSecondPerson.
  Prefs().SetInt(PersonKey(kSecondKey, index), 1);
  StartRoutine(OpenDate(*this, false));
}

void Tinder_MatchedListElementController::NiceDate() { Prefs().SetInt(PersonKey(kNiceKey, index), 1); }

void Tinder_MatchedListElementController::InfoBTN() {
  infonameTXT->text = nameTXT->text;
  infoIMG->picture = thePersonIMG->picture;
  infoTXT->text = infoPrew;
  info->Show();
}

Routine Tinder_MatchedListElementController::Date(bool isRV) {
  if (!isRV) {
    if (begun_.Take()) co_await OpenDate(*this, false);
  } else if (IsVideoReady() && begun_.Take()) {
    co_await DateRv();
  }
}

Routine Tinder_MatchedListElementController::DateRv() {
  // This placement is attributed before its show.
  RequestReward({.video = {.placement = "DateApp", .reports = VideoReports::AttributionShowEvent}},
                [this] { Prefs().SetInt(PersonKey(kDatedKey, index), 1); });
  // Date has already taken the guard, so this goes straight to OpenDate; GoDate would find it
  // taken and do nothing.
  co_await OpenDate(*this, false);
}

// Wiring

void Tinder_MatchedListController::CheckWiring(Wiring& wiring) const {
  wiring.Need(swipeMatch, "swipeMatch");
  wiring.Need(matchedList, "matchedList");
  // OnEnable reads the index from each element without a null check, so an empty or foreign entry
  // must be caught here.
  for (const Ref<Object>& element : matchedListElements) {
    wiring.Holds(element && element->TryGet<Tinder_MatchedListElementController>(), "each element is a person's");
  }
}

void Tinder_MatchedListElementController::CheckWiring(Wiring& wiring) const {
  wiring.Need(tinder, "tinder");
  wiring.Need(itsaMatchPanel, "itsaMatchPanel");
  wiring.Need(matchedList, "matchedList");
  wiring.Need(thePerson, "thePerson");
  wiring.Need(theSecondPerson, "theSecondPerson");
  wiring.Need(thePersonIMG, "thePersonIMG");
  wiring.Need(itsaMatchIMG, "itsaMatchIMG");
  wiring.Need(rvBTN, "rvBTN");
  wiring.Need(dateAgainBTNRV, "dateAgainBTNRV");
  wiring.Need(comingSoonBTN, "comingSoonBTN");
  wiring.Need(secondDateBTNRV, "secondDateBTNRV");
}

}  // namespace vow
