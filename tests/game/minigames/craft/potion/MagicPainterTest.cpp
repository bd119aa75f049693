/*
 * Fills a potion's colour from black to white, either by separate contacts or by the manual fill,
 * and checks what completion leaves behind. The fixture builds the water, the fill bar and the
 * recipe's name while the brewing object is hidden, then shows it. Tests call Play or set
 * isManual, let time pass, and read the water's red channel as the progress.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/craft/potion/MagicPotion.h"
#include "support/GameTest.h"

namespace vow {
namespace {

class MagicPainterTest : public GameTest {
 protected:
  MagicPainterTest() {
    OpenDay(21);
    Object& brewing = AddHidden(Root(), "brewing");
    refs = &brewing.Add<Magic_References>();
    // In seconds here: how long one contact keeps the colour running.
    refs->colorChangeAmount = 0.3f;
    refs->waterRenderer = brewing.AddChild("water").Add<MeshRenderer>(Mesh{}, kBlack);
    Object& screen = AddScreenCanvas(Root(), "recipe");
    Object& bar = screen.AddChild("bar");
    bar.Hide();
    painter = &brewing.Add<Magic_Painter>();
    painter->targetColor = kWhite;
    painter->colorFillAmount = AddImage(bar, "fill", RoundedRect{});
    painter->theName = AddText(screen, "name", "Moonlight drops", 20);
    brewing.Show();
    Frames(1);
  }

  Color Water() const { return refs->waterRenderer->materials.at(0).color; }

  Magic_References* refs = nullptr;
  Magic_Painter* painter = nullptr;
};

TEST_F(MagicPainterTest, EachContactRunsTheColourOnForAMomentAndTwoSecondsOfRunningCompleteIt) {
  painter->Play();
  RunFor(1);
  const float afterOne = Water().r;
  // One contact runs 0.3 s of the 2 s needed, so red stands at 0.15 although a whole second has
  // passed.
  EXPECT_NEAR(afterOne, 0.3f / 2, 0.02f) << "a contact runs the colour for colorChangeAmount, then it waits";
  EXPECT_FALSE(painter->IsPlaying());

  painter->Play();
  RunFor(0.1f);
  painter->Play();  // While it runs, a contact changes nothing.
  RunFor(0.5f);
  // Two contacts that count give 0.6 of 2 s, or 0.3. Had the one at 0.1 s restarted the run, it
  // would be 0.7 of 2 s, or 0.35, outside the tolerance.
  EXPECT_NEAR(Water().r, 0.6f / 2, 0.02f);
  EXPECT_FALSE(painter->isPaintingDone);

  // About 1.4 s of running are left, some five contacts; the limit of ten keeps a fault from
  // looping forever.
  for (int contact = 0; contact < 10 && !painter->isPaintingDone; ++contact) {
    painter->Play();
    RunFor(0.4f);
  }
  EXPECT_TRUE(painter->isPaintingDone);
  EXPECT_EQ(Water(), kWhite);
  EXPECT_TRUE(painter->theName->strikethrough);
  EXPECT_FALSE(painter->colorFillAmount->GetObject().Parent()->IsShown());

  painter->Play();  // Done is done.
  EXPECT_FALSE(painter->IsPlaying());
}

TEST_F(MagicPainterTest, TheManualFillCompletesOnceTwoSecondsAfterItBegins) {
  painter->isManual = true;
  RunFor(1.9f);
  EXPECT_FALSE(painter->isPaintingDone);
  EXPECT_NEAR(painter->colorFillAmount->fillAmount, 0.95f, 0.02f);
  RunFor(0.2f);
  EXPECT_TRUE(painter->isPaintingDone);
  EXPECT_FALSE(painter->isManual);
}

}  // namespace
}  // namespace vow
