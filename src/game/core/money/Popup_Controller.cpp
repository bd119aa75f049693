/*
 * Hands the popup's two buttons to a new requester; a press runs the requester's choice first and
 * the popup's own event after it.
 */
#include "game/core/money/Popup_Controller.h"

#include "engine/ui/Control.h"

namespace vow {

void Popup_Controller::AddButtonEvent(Action rvEvent, Action ticketEvent) {
  Arm(*rvBTN, std::move(rvEvent), closePopup);
  Arm(*ticketBTN, std::move(ticketEvent), decreaseTicket);
}

void Popup_Controller::Arm(Button& button, Action choice, const Event<>& afterwards) {
  // Drops the previous requester's handlers, which would otherwise run on the same press.
  button.onClick.Remove(*this);
  button.onClick.Add(*this, std::move(choice));
  button.onClick.Add(*this, [&afterwards] { afterwards(); });
}

}  // namespace vow
