/*
 * Counts calls to show who hears an event when handlers are added twice, outlive their owner or
 * change the list during a call.
 */
#include "engine/base/Event.h"

#include <gmock/gmock.h>

namespace vow {
namespace {

struct Listener : Tracked {
  int heard = 0;
  void Hear() { ++heard; }
};

TEST(Event, AMethodJoinsOnceAndDiesWithItsOwner) {
  Event<> event;
  Listener stays;
  int calls = 0;
  auto leaves = std::make_unique<Listener>();
  event.Add(stays, &Listener::Hear);
  event.Add(stays, &Listener::Hear);
  event.Add(*leaves, [&] { ++calls; });
  event();
  // The old listener dies here, and its handler with it, so the count stays at 1.
  leaves = std::make_unique<Listener>();
  event();
  EXPECT_EQ(stays.heard, 2);
  EXPECT_EQ(calls, 1);
}

TEST(Event, HandlersMayChangeTheListWhileItFires) {
  Event<> event;
  Listener first, removed, joined;
  event.Add(first, [&] {
    event.Remove(first);
    event.Remove(removed, &Listener::Hear);
    // Joins too late for the call under way and hears the next.
    event.Add(joined, &Listener::Hear);
  });
  event.Add(removed, &Listener::Hear);
  event();
  EXPECT_EQ(joined.heard, 0);
  event();
  EXPECT_EQ(joined.heard, 1);
  EXPECT_EQ(removed.heard, 0);
}

}  // namespace
}  // namespace vow
