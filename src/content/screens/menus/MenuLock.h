#pragma once

namespace vow {

class Button;
class Object;

/// Makes a start-screen button look locked, with the day on which it opens, until the player has come that far. The
/// closet opens sooner than the shops.
void LockUntilItsDay(Button& button, bool isCloset);

/// A badge on a start-screen button, which is not seen while that is locked.
Object& AddMenuBadge(Button& button);

}  // namespace vow
