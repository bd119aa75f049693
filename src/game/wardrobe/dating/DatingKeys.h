#pragma once

#include <string>

// What the dating mode keeps between loads of its scene: nothing of it survives in memory.
namespace vow::dating {

inline constexpr const char* kSceneBeforeKey = "DateSceneBeforeIndex";  ///< The level that the app was opened from.
inline constexpr const char* kDateEndKey = "DateEnd";                   ///< A date is over: open on the match list.
inline constexpr const char* kFirstMatchDoneKey = "FirstMatchDone";     ///< The last card has been swiped.
inline constexpr const char* kAllMatchDoneKey = "AllMatchDone";         ///< So the rematch panel opens.
inline constexpr const char* kCatKey = "DateCat";                       ///< The cat has been introduced.

// For each person, followed by their index.
inline constexpr const char* kMatchedKey = "MatchedElement";     ///< 1 liked, 0 passed.
inline constexpr const char* kChosenKey = "DateAlreadyChoosen";  ///< Liked, and out of the pile for good.
inline constexpr const char* kDatedKey = "AlreadyDated";         ///< A first date has begun.
inline constexpr const char* kNiceKey = "NiceDate";              ///< The first date went well.
inline constexpr const char* kSecondKey = "SecondDate";          ///< The second date has been taken.

inline std::string PersonKey(const char* key, int index) { return key + std::to_string(index); }

/// Scenes after the last visit before the app is free again.
inline constexpr int kCoolDownScenes = 3;

/// The scene from which the app is free again. Wide, as a damaged save may hold any number.
constexpr long long FreeAgainAt(int lastVisit) { return (long long)lastVisit + kCoolDownScenes; }

/// Whether the free visit has come in scene `active`. A visit from further on than this scene was made before the
/// days wrapped round, and is long past.
constexpr bool CoolDownOver(int active, int lastVisit) {
  return active >= FreeAgainAt(lastVisit) || active < lastVisit;
}

}  // namespace vow::dating
