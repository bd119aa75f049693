#pragma once

namespace vow {

class Button;
struct Day;

/// The start screen's Closet and Pets buttons, what they open, and the keeper of the badges and the haptics switch.
/// Only the items exist at first: a closet's tiles and its room are made when it is first opened.
void AddClosets(const Day& day);

/// Marks the shop's button until it has been pressed once. Comes after AddClosets.
void AddShopBadge(const Day& day, Button& button);

}  // namespace vow
