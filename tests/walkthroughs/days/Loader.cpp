#include "walkthroughs/Way.h"

namespace vow {
namespace {

const Walkthrough walkthrough({{0, "open the saved day", Outcome::Next, [](Player& player) { player.WaitForScene(3); },
                                SaveAtDay(3)}});

}  // namespace
}  // namespace vow
