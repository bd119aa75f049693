#pragma once

#include <array>

namespace vow {

struct Day;
struct Frame;
class Object;

/// The first scene of each chapter, and the scene after the last chapter.
inline constexpr std::array kChapterStarts{1, 12, 23, 34, 45, 57};

/// Money and tickets for videos. Returns the panel, hidden.
Object& AddEarningScreen(const Frame& frame);

// Each of these adds its button to the start screen, with what that opens.

void AddDailyMoney(const Day& day);
void AddLoginGifts(const Day& day);
void AddMinigameMenu(const Day& day);
/// On a new chapter's first day, its overlay comes before the start screen.
void AddChapterBook(const Day& day);

}  // namespace vow
