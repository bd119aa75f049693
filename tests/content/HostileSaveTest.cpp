/*
 * Fills every saved key, and every per-level key built from a prefix, with one bad value, then
 * checks that the game still opens a level and can be played on. The case list at the end supplies
 * the values, and both tests run once with each. The second test also pins the current level, wins
 * that day, and then roams through a spread of other scenes.
 */
#include <gmock/gmock.h>

#include <limits>

#include "content/BuildList.h"
#include "engine/storage/Preferences.h"
#include "game/core/flow/LevelRoute.h"
#include "game/core/flow/SavedKeys.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Monkey.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

struct Hostile {
  const char* name;
  SavedValue value;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its name instead of
// raw bytes.
void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }

SavedValues EveryKey(const SavedValue& value) {
  SavedValues save;
  for (const std::string_view key : SavedKeys()) save[std::string(key)] = value;
  for (const std::string_view prefix : SavedKeyPrefixes()) {
    // A prefix gets one key per scene of the build list, with the index appended in decimal from
    // 0.
    for (int index = 0; index < std::ssize(TheBuildList()); ++index)
      save[std::string(prefix) + std::to_string(index)] = value;
  }
  return save;
}

class HostileSave : public testing::TestWithParam<Hostile> {};

TEST_P(HostileSave, OpensALevel) {
  Playthrough game({.save = EveryKey(GetParam().value)});
  game.WaitUntil([&] { return IsLevel(game.SceneIndex(), TheEngine().SceneCount()); }, "a level");
  game.Wait(3);
}

TEST_P(HostileSave, CanBePlayedOn) {
  // The hall of day 3: two couples of the roster, which two right verdicts win.
  constexpr int kHallDay = 3;
  SavedValues save = EveryKey(GetParam().value);
  // Written after the fill, so that it replaces the hostile value and the day to be played is
  // known.
  save["CurrentLevel"] = kHallDay;
  Playthrough game({.save = save});
  PressPlay(game);
  for (int couple = 0; couple < 2; ++couple) {
    hall_steps::JudgeRightly(game);
    game.WaitToRead("GOOD CALL!", 2);
  }
  CollectReward(game);
  EXPECT_EQ(game.SceneIndex(), kHallDay + 1);

  const int sceneCount = TheEngine().SceneCount();
  // Day 34 builds the groom that day 33 saved, part by part.
  constexpr int kMadeGroomDay = 34;
  for (const int scene :
       {5, 7, 9, kHallDay, kMadeGroomDay, kDatingScene, SkinShopScene(sceneCount), HallShopScene(sceneCount)}) {
    // Loaded directly within the same playthrough, so each scene starts from whatever the play
    // before it left saved.
    TheEngine().LoadScene(scene);
    Monkey(game, scene).Play(1);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, HostileSave,
                         testing::Values(Hostile{"negative", -7}, Hostile{"lowest", std::numeric_limits<int>::min()},
                                         Hostile{"highest", std::numeric_limits<int>::max()},
                                         Hostile{"past_the_lists", 40}, Hostile{"huge_float", 3e38f},
                                         Hostile{"negative_float", -1e20f},
                                         Hostile{"infinite", std::numeric_limits<float>::infinity()},
                                         Hostile{"broken_text", "\xff\xc3(\n%s{}名"},
                                         Hostile{"long_text", std::string(5000, 'W')},
                                         Hostile{"far_date", "9999-12-31"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vow
