#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Button;

/// The ticket-or-video popup: hidden at rest, and open while its own object is shown. See OfferTicket.
class Popup_Controller : public Behaviour {
 public:
  Ref<Button> rvBTN, ticketBTN;
  /// Runs after the ticket choice. Bind it to TicketManager::DecreaseTicket and to hiding the popup.
  Event<> decreaseTicket;
  /// Runs after the video choice. Bind it to hiding the popup.
  Event<> closePopup;

  /// Gives the two buttons to a new requester.
  void AddButtonEvent(Action rvEvent, Action ticketEvent);

 private:
  void Arm(Button& button, Action choice, const Event<>& afterwards);
};

}  // namespace vow
