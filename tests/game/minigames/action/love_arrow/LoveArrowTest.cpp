/*
 * Shoots real physics arrows at people and at a plain post, and checks what an arrow does on
 * contact. SetUp places the control that keeps the list of people struck; AddPerson and Shoot then
 * add targets and arrows along the x axis. A hit has to mark the person, fix the arrow to them and
 * enter them in that list once.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/action/love_arrow/Arrow.h"
#include "game/minigames/action/love_arrow/ArrowChars.h"
#include "game/minigames/action/love_arrow/LoveArrowControl.h"
#include "support/GameTest.h"

namespace vow {
namespace {

class LoveArrowTest : public GameTest {
 protected:
  void SetUp() override {
    OpenDay(46);
    control = Root().AddChild("control").Add<LoveArrowControl>();
    Frames(1);
  }

  ArrowChars& AddPerson(Vec3 at) {
    Object& person = Root().AddChild("person", at);
    person.tag = ArrowChars::kTag;
    AddCapsuleCollider(person, 0.3f, 1.6f, {0, 0.8f, 0});
    auto& struck = person.Add<ArrowChars>();
    struck.anim = AddBlankAnimator(person, {"Finish"});
    struck.anim->Declare("Love");
    struck.anim->Declare("Walk");
    struck.rig = person;
    struck.hearts = {AddHidden(person), AddHidden(person)};
    return struck;
  }

  /// Flying along +x at 100 m/s, as from the bow: nearly two metres a physics step.
  Object& Shoot(Vec3 from) {
    Object& arrow = Root().AddChild("arrow", from);
    AddBoxCollider(arrow, {0.8f, 0.05f, 0.05f});
    auto& body = arrow.Add<Rigidbody>();
    body.useGravity = false;
    // A person is 0.6 m wide and the arrow 0.8 m long, so they overlap over about 1.4 m of flight.
    // At nearly 2 m a step, checks at the steps alone could miss the hit.
    body.continuous = true;
    body.mass = 0.1f;
    arrow.Add<Arrow>();
    Frames(1);
    // An impulse of 10 on a mass of 0.1 gives the 100 m/s.
    body.AddImpulse({10, 0, 0});
    arrow.Get<Arrow>().Fly();
    return arrow;
  }

  Ref<LoveArrowControl> control;
};

TEST_F(LoveArrowTest, AFastArrowSticksInTheFirstOneItMeetsWhoFallsInLoveOnce) {
  ArrowChars& near = AddPerson({5, 0, 0});
  ArrowChars& far = AddPerson({9, 0, 0});
  Object& arrow = Shoot({0, 1, 0});
  RunFor(0.3f);
  EXPECT_TRUE(near.alreadyShoot);
  EXPECT_TRUE(near.hearts[0]->IsShown());
  EXPECT_FALSE(far.alreadyShoot) << "it went through";
  EXPECT_EQ(arrow.Parent(), &near.GetObject());
  EXPECT_EQ(control->loveChars.size(), 1u);

  // Carried into the next person, a stuck arrow strikes nobody.
  near.GetObject().SetPosition({9, 0, 0.1f});
  RunFor(0.3f);
  EXPECT_FALSE(far.alreadyShoot);

  // Flies along z = 0.1, the line near now stands on, so it meets near a hair before far, who is
  // 0.1 m to the side.
  Shoot({6, 1, 0.1f});
  RunFor(0.3f);
  EXPECT_EQ(control->loveChars.size(), 1u) << "a second arrow in the same one counts once";
}

TEST_F(LoveArrowTest, AMissedArrowIsClearedAwayAndATaggedThingWithNobodyIsLeftToPhysics) {
  Object& post = Root().AddChild("post", {5, 0, 0});
  // Has the tag but no ArrowChars, so the tag by itself must not make the arrow stick.
  post.tag = ArrowChars::kTag;
  AddBoxCollider(post, {0.3f, 3, 3});
  Ref<Object> arrow = Shoot({0, 1, 0});
  RunFor(0.3f);
  EXPECT_TRUE(arrow);
  EXPECT_FALSE(arrow->Get<Arrow>().stuck);
  EXPECT_FALSE(arrow->Get<Rigidbody>().isKinematic);
  RunFor(Arrow::kMissSeconds);
  EXPECT_FALSE(arrow) << "cleared away";
}

}  // namespace
}  // namespace vow
