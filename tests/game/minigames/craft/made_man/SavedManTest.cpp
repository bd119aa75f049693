/*
 * Checks how a man's visible parts go into preferences and come back when he is shown again.
 * AddMan builds him hidden, sets up his parts and whether he loads, and then shows him; Shown
 * turns the result into a row of flags. The second test makes one man, saves him and loads a
 * second from the same keys.
 */
#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/craft/made_man/CreateYourMan.h"
#include "support/GameTest.h"

namespace vow {
namespace {

using testing::ElementsAre;

/// Six parts, of which the fifth is tagged bad.
class SavedManTest : public GameTest {
 protected:
  SavedManTest() { OpenDay(34); }

  CYM_SaveCharacter& AddMan(bool load) {
    Object& man = Root().AddChild("man");
    man.Hide();
    auto& save = man.Add<CYM_SaveCharacter>();
    for (int index = 0; index < 6; ++index) save.parts.emplace_back(man.AddChild("part " + std::to_string(index)));
    save.parts[4]->tag = std::string(kBadPartTag.name);
    save.load = load;
    // Shown only now, so that the component wakes with its parts, the bad tag and the load flag in
    // place.
    man.Show();
    Frames(2);
    return save;
  }

  static std::vector<bool> Shown(const CYM_SaveCharacter& save) {
    std::vector<bool> shown;
    for (const Ref<Object>& part : save.parts) shown.push_back(part->IsShown());
    return shown;
  }
};

TEST_F(SavedManTest, AManNeverMadeShowsTheFirstFourAndIsGood) {
  const CYM_SaveCharacter& save = AddMan(true);
  EXPECT_THAT(Shown(save), ElementsAre(true, true, true, true, false, false));
  EXPECT_EQ(save.shownParts.size(), 4u);
  EXPECT_FALSE(save.bad);
}

TEST_F(SavedManTest, WhatIsSavedIsLoadedAndOnlyAOneShowsAPart) {
  CYM_SaveCharacter& made = AddMan(false);
  for (const int index : {0, 2, 5}) made.parts[index]->Hide();
  made.SaveObjects();
  EXPECT_EQ(Prefs().GetInt("Object4"), 1);
  Prefs().SetInt("Object1", 5);  // Not a 1: hidden.

  const CYM_SaveCharacter& wedding = AddMan(true);
  // Parts 0, 2 and 5 were hidden when saved and part 1 was overwritten with 5, which leaves 3 and
  // 4. Part 4 carries the bad tag, so the man is bad.
  EXPECT_THAT(Shown(wedding), ElementsAre(false, false, false, true, true, false));
  EXPECT_TRUE(wedding.bad);
}

}  // namespace
}  // namespace vow
