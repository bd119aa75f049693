/*
 * Searches for a ring with a radar that has to stay over it for two seconds, and runs the bride's
 * intro that leads into the search. SetUp places the radar, a ring and a stone near it; Hover
 * moves the radar and steps a frame, so that overlaps begin and end before the next check. A find
 * goes from the radar to the lens controller, which ends the level. The intro test uses the same
 * lens but starts with it switched off.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/minigames/investigation/find_ring/FindRingController.h"
#include "game/minigames/investigation/find_ring/RingRadar.h"
#include "game/minigames/investigation/lens/XRayController.h"
#include "support/GameTest.h"

namespace vow {
namespace {

/// A radar on a kinematic body, moved by hand over a ring and a stone.
class FindRingTest : public GameTest {
 protected:
  void SetUp() override {
    OpenDay(20);
    lens = Root().AddChild("lens").Add<XRayController>();
    Object& gun = Root().AddChild("radar", {-5, 0, 0});
    AddKinematicBody(gun);
    AddBoxCollider(gun, Vec3(0.1f)).AsTrigger();
    gun.Add<AudioSource>().loop = true;
    radar = gun.Add<RingRadar>();
    radar->controller = lens;
    radar->img = AddBlankImage(Root());
    radar->ringAnim = AddBlankAnimator(Root().AddChild("ring's berth"), {"Idle"});
    // Off at the start, so that finding it enabled later proves that the ring was found.
    radar->ringAnim->SetEnabled(false);

    Object& ring = Root().AddChild("ring", {0, 0, 0});
    ring.tag = "Ring";
    ringCollider = AddSphereCollider(ring, 0.2f);
    // The stone reaches from x 0.1 to 0.5 and the ring to 0.2. A radar centred at 0.15 is in both;
    // centred at 0 it is in the ring alone.
    AddSphereCollider(Root().AddChild("stone", {0.3f, 0, 0}), 0.2f);
    radar_ = gun;
  }

  void Hover(float x) {
    radar_->SetPosition({x, 0, 0});
    // The step lets physics notice the new position; without it the overlaps would still be those
    // of the old one.
    Frames(1);
  }

  Ref<XRayController> lens;
  Ref<RingRadar> radar;
  Ref<Collider> ringCollider;

 private:
  Ref<Object> radar_;
};

TEST_F(FindRingTest, TwoSecondsOverTheRingFindItOnceAndLeavingAnythingStartsAgain) {
  Hover(0.15f);  // Over the ring and the stone.
  RunFor(1.5f);
  // 1.5 of 2 seconds gives 0.75. Touching two colliders at once does not double the pace.
  EXPECT_NEAR(radar->img->fillAmount, 0.75f, 0.03f);
  Hover(0);  // Still over the ring.
  EXPECT_LT(radar->img->fillAmount, 0.05f) << "leaving any collider empties the fill";
  // Together with the 1.5 s before, this would be well over two seconds, so no find here proves
  // that the count began again.
  RunFor(1.9f);
  EXPECT_FALSE(lens->levelDone);
  RunFor(0.2f);
  EXPECT_TRUE(lens->levelDone);
  EXPECT_FALSE(ringCollider->IsEnabled());
  EXPECT_TRUE(radar->ringAnim->IsEnabled());
  EXPECT_FALSE(radar->GetObject().Get<AudioSource>().IsPlaying());
  EXPECT_EQ(radar->img->fillAmount, 0);
  // The win panel comes some time after the find itself.
  RunFor(1.6f);
  EXPECT_TRUE(GameManager::instance->winUI->IsShown());
}

TEST_F(FindRingTest, HelpingHerDuringTheIntroOpensTheSearchOnce) {
  // Hidden while its links are set, so the intro begins at Show with everything in place.
  Object& levelObject = AddHidden(Root(), "level");
  auto& level = levelObject.Add<FindRingController>();
  level.woman = Root().AddChild("bride");
  level.walkPose = Root().AddChild("desk");
  level.womanAnim = AddBlankAnimator(*level.woman, {"Walk", "Talk"});
  level.talkBubble = AddHidden(Root(), "plea");
  level.talkBubble2 = AddHidden(Root(), "second plea");
  level.xray = lens;
  // Switched off first, because the search is what must enable it.
  lens->SetEnabled(false);
  level.minigame = AddHidden(Root(), "garden");
  level.minigameCam = AddHidden(Root(), "garden camera");
  level.map = Root().AddChild("hall");
  levelObject.Show();
  Frames(1);
  level.HelpHer();  // From a button, while she talks.
  RunFor(3.1f);
  EXPECT_TRUE(level.minigame->IsShown());
  EXPECT_TRUE(lens->IsEnabled());
  EXPECT_FALSE(level.map->IsShown());

  // Closed by hand, so that a second opening at the intro's end would be visible.
  level.minigame->Hide();
  RunFor(1 + 3.5f + 4.5f + 3);  // To the intro's end, which helps her too.
  EXPECT_FALSE(level.minigame->IsShown()) << "no second fade and opening";
}

}  // namespace
}  // namespace vow
