/*
 * Scripts three conversations for 27 as data: the answers in order, each with its seconds, then
 * the seconds to the closing panel.
 */
#include "walkthroughs/Dialogue.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

const Walkthrough walkthrough({
    DialogueWay(27, "refuse", Outcome::Win, {{"You look like a thief", 13.5f}, {"No deal. Get out!", 12}}, 5.2f),
    DialogueWay(27, "take 100", Outcome::Fail, {{"Approve for 100", 13.5f}}, 8.2f),
    DialogueWay(27, "take 150", Outcome::Fail, {{"You look like a thief", 13.5f}, {"Approve for 150", 12}}, 8.2f),
});

}  // namespace
}  // namespace vow
