/*
 * Builds the popup that offers a ticket or a video as payment, and links its buttons and events to
 * a Popup_Controller. The decreaseTicket event takes a ticket and closes the popup, while
 * closePopup just closes it.
 */
#include "content/screens/TicketPopup.h"

#include "content/kit/widgets/DoubleTapGuard.h"
#include "content/screens/Day.h"
#include "game/core/money/Popup_Controller.h"
#include "game/core/money/TicketManager.h"

namespace vow {

void AddTicketPopup(const Frame& frame) {
  const Panel panel =
      AddPanel(frame.Root(), "ticket popup",
               {.title = "Use a ticket?", .size = {860, 860}, .hue = hue::kPink, .layer = UiLayer::Popups});
  GuardAgainstDoubleTap(*panel.body->Parent());
  AddImage(*panel.body, "ticket", Emoji{"🎟"}, AtTop(0, 110, Vec2(230)));
  AddLabel(*panel.body, "A ticket skips the video.", AtTop(0, 270));

  auto& popup = panel.root->Add<Popup_Controller>();
  popup.ticketBTN = AddButton(*panel.body, {"Use ticket", hue::kGreen, Emoji{"🎟"}}, AtBottom(0, 280, {620, 150}));
  popup.rvBTN = AddButton(*panel.body, {"Watch video", hue::kBlue, icon::Video()}, AtBottom(0, 95, {620, 150}));
  // One use costs one ticket, and it is taken before the popup hides.
  popup.decreaseTicket.Add(InOrder({Call(frame.tickets, &TicketManager::DecreaseTicket, 1), Hiding(panel.root)}));
  popup.closePopup.Add(Hiding(panel.root));
}

}  // namespace vow
