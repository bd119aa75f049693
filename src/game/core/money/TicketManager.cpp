/*
 * Keeps the ticket count in the preferences and treats the stored number as the true one. Each
 * change is written first and then read back into the member and the label.
 */
#include "game/core/money/TicketManager.h"

#include "engine/base/Saturate.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"

namespace vow {

namespace {

constexpr const char* kTicketKey = "Ticket";

}  // namespace

void TicketManager::OnCreate() {
  // The first manager stays the shared one; a later one still loads and shows the count.
  if (!instance) instance = this;
  DisplayAndLoadTicket();
}

void TicketManager::IncreaseTicket(int amount) { Save(SaturatingAdd(ticket, amount)); }

void TicketManager::DecreaseTicket(int amount) { Save(SaturatingSubtract(ticket, amount)); }

void TicketManager::Save(int count) {
  Prefs().SetInt(kTicketKey, count);
  DisplayAndLoadTicket();
}

void TicketManager::DisplayAndLoadTicket() {
  ticket = Prefs().GetInt(kTicketKey);
  if (ticketTXT) ticketTXT->text = std::to_string(ticket);
}

}  // namespace vow
