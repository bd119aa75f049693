#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Text;

/// Tickets: each stands in for one rewarded video.
class TicketManager : public Behaviour {
 public:
  static inline Ref<TicketManager> instance;

  int ticket = 0;
  Ref<Text> ticketTXT;  ///< Shows the count. Optional.

  void IncreaseTicket(int amount);
  void DecreaseTicket(int amount);
  void DisplayAndLoadTicket();

 private:
  void OnCreate() override;
  void OnStart() override { DisplayAndLoadTicket(); }
  void Save(int count);
};

}  // namespace vow
