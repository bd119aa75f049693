/*
 * Plays day 10 as two short dialogues of two timed answers each, one won and one failed.
 */
#include "walkthroughs/Dialogue.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

const Walkthrough walkthrough({
    DialogueWay(10, "rescue", Outcome::Win, {{"Let her go!", 14.5f}, {"No wedding. She stays!", 4}}, 10.3f),
    DialogueWay(10, "give in", Outcome::Fail, {{"What a lovely couple!", 14.5f}, {"Whatever you say, Don", 8}}, 5.2f),
});

}  // namespace
}  // namespace vow
