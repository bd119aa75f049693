/*
 * Drives the sewing minigame with fed input and stepped frames, and checks what a saved fabric
 * number does to the bride's dress. AddSewing wires up a bare scene for DressController; the tests
 * then write its speed or texts directly, or press and release, and read back its flags, its
 * animator and the machine's position. The fabric test builds no sewing scene and works through a
 * stored preference alone.
 */
#include "engine/input/Input.h"
#include "game/minigames/craft/dress/DressController.h"
#include "game/minigames/craft/dress/MakeDress.h"
#include "support/GameTest.h"

namespace vow {
namespace {

class DressTest : public GameTest {
 protected:
  DressTest() { OpenDay(8); }

  DressController& AddSewing() {
    Object& cloth = Root().AddChild("cloth");
    cloth.Add<Animator>().Declare("Speed");
    auto& sewing = cloth.Add<DressController>();
    sewing.machine = Root().AddChild("machine");
    sewing.machineAnim = AddBlankAnimator(*sewing.machine, {"Play"});
    sewing.trigger = sewing.machine->AddChild("needle");
    sewing.warning = AddHidden(Root());
    sewing.source = cloth.Add<AudioSource>();
    sewing.txt = AddLabel(Root()).GetObject();
    // Frames run only once the links above are set, so the controller's first update finds them.
    Frames(2);
    return sewing;
  }
};

TEST_F(DressTest, TheWarningKeepsItsStateBetweenItsThresholdsAndOnlyMoreThanTwoBreaks) {
  DressController& sewing = AddSewing();
  // The order matters, because each step inherits the warning left by the one before: 1.01 keeps
  // it on after 1.5, while 1.49 leaves it off at the start. Exactly 2 still breaks nothing.
  const std::pair<float, bool> steps[] = {{1.49f, false}, {1.5f, true}, {1.01f, true}, {1, false}, {2, true}};
  for (const auto& step : steps) {
    sewing.speed = step.first;
    Frames(1);
    EXPECT_EQ(sewing.warning->IsShown(), step.second) << step.first;
    EXPECT_FALSE(sewing.isFailed);
  }
  sewing.speed = 2.01f;
  TheInput().FeedPress({});
  Frames(3);
  EXPECT_TRUE(sewing.isFailed);
  EXPECT_FALSE(sewing.trigger->IsShown());
  EXPECT_EQ(sewing.anim->GetFloat("Speed"), 0);
}

TEST_F(DressTest, AReleaseSettlesTheMachineAndPraiseRunsOut) {
  DressController& sewing = AddSewing();
  TheInput().FeedPress({});
  RunFor(8);
  EXPECT_GT(glm::length(sewing.machine->Position()), 0.001f);
  TheInput().FeedRelease({});
  RunFor(2);
  EXPECT_FLOAT_EQ(sewing.speed, 0.8f);
  EXPECT_LT(glm::length(sewing.machine->Position()), 0.001f);

  sewing.txts = {"One", "Two"};
  // Three calls on two texts: the third finds none left, and "Two" stays.
  for (int call = 0; call < 3; ++call) sewing.OpenTXT();
  EXPECT_EQ(sewing.txt->Get<Text>().text, "Two");
}

TEST_F(DressTest, ASavedNumberThatIsNoFabricLeavesTheDressAlone) {
  for (const int saved : {-1, 3}) {
    // The number has to be stored before SaveCloth is added and the frames run.
    Prefs().SetInt(SaveCloth::kFabricKey, saved);
    Object& bride = Root().AddChild("bride");
    auto& dress = bride.Add<MeshRenderer>();
    dress.materials = {{}, {.color = 0x123456}};
    bride.Add<SaveCloth>().charClothRenderer = {dress};
    Frames(2);
    EXPECT_EQ(dress.materials[1].color, Color(0x123456));
  }
}

}  // namespace
}  // namespace vow
