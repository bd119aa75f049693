/*
 * Follows the dating feature from the card pile through the match list and the closet to the date,
 * and back to the level. Saved keys carry the state between these screens: who was liked, matched
 * and dated, and whether a date has just ended or the pile is used up. The pile and the list read
 * them when they open, so tests that start midway write the keys before calling Build. The later
 * tests cover the cat that offers hair and dress ideas in the closet, whose last choice leads on
 * to the date.
 */
#include <limits>

#include "engine/render/ParticleSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/flow/LevelRoute.h"
#include "game/wardrobe/closet/Appearances.h"
#include "game/wardrobe/dating/DateApp.h"
#include "game/wardrobe/dating/DateCloset.h"
#include "game/wardrobe/dating/DatingKeys.h"
#include "game/wardrobe/dating/MatchList.h"
#include "game/wardrobe/dating/SwipeCards.h"
#include "support/GameTest.h"

namespace vow {
namespace {

using namespace dating;

TEST(DatingCoolDown, IsThreeScenesAndOverOnceTheDaysHaveWrapped) {
  struct Case {
    int active, lastVisit;
    bool over;
  };
  // A visit at 4 still holds at 6 (two scenes) and is over at 7 (three). A last visit later than
  // the active scene, such as 50 against 5, means the days have started again and counts as over.
  // The two extremes check that the subtraction can't overflow into a wrong answer.
  for (const Case& c :
       {Case{3, 0, true}, Case{6, 4, false}, Case{7, 4, true}, Case{4, 4, false}, Case{5, 50, true},
        Case{5, std::numeric_limits<int>::max(), true}, Case{5, std::numeric_limits<int>::min(), true}}) {
    EXPECT_EQ(CoolDownOver(c.active, c.lastVisit), c.over) << c.active << " after " << c.lastVisit;
  }
}

class DatingExit : public GameTest {};

TEST_F(DatingExit, GoesBackToTheLevelAndOtherwiseToTheLoader) {
  // Only 12 is a level to return to. The dating scene itself would lead straight back into the
  // app, and 99, -3 and 58 are not accepted either, so these four end at the loader, scene 0.
  for (const auto& [saved, expected] : {std::pair{12, 12}, {kDatingScene, 0}, {99, 0}, {-3, 0}, {58, 0}}) {
    OpenDay(5);
    Open(kDatingScene);
    // Written after both scenes have opened, so the close reads this value whatever opening them
    // may have saved.
    Prefs().SetInt(kSceneBeforeKey, saved);
    // All three start at 1 so that the test can tell the two keys the close resets from the one it
    // must keep.
    for (const char* key : {kDateEndKey, kFirstMatchDoneKey, kAllMatchDoneKey}) Prefs().SetInt(key, 1);
    Root().AddChild("close").Add<Tinder_DateAppCloseBTN>().CloseTinder();
    RunFor(1);
    EXPECT_EQ(SceneIndex(), expected) << "saved " << saved;
    EXPECT_EQ(Prefs().GetInt(kDateEndKey), 0);
    EXPECT_EQ(Prefs().GetInt(kFirstMatchDoneKey), 0);
    EXPECT_EQ(Prefs().GetInt(kAllMatchDoneKey), 1) << "the close keeps the pile used up";
  }
}

/// A pile of three, the match list with its people in another order, and a closet that shows the date it is given.
class DatingApp : public GameTest {
 protected:
  static constexpr int kPeople = 3;

  // Kept apart from the constructor so that a test can save likes and dates first; the pile and
  // the list choose what to show from those keys.
  void Build() {
    OpenDay(5);
    Open(kDatingScene);
    app = AddScreenCanvas(Root(), "app");
    closet = AddHidden(Root(), "closet").Add<Date_ClosetController>();
    closet->dateDress = closet->GetObject();
    closet->closetCam = AddHidden(Root());
    rematch = AddHidden(*app);
    list = AddElement(*app, "list");
    list->Hide();
    auto& matches = list->Add<Tinder_MatchedListController>();
    matches.matchedList = list;
    pile = AddElement(*app, "pile");
    // The pile stays hidden until its cards and the list are wired, and is shown last, so that its
    // components don't start on half-filled links.
    pile->Hide();
    matches.swipeMatch = pile;
    auto& stack = pile->Add<Tinder_CardStack>();
    stack.matchList = list;
    stack.rematchPanel = rematch;
    // The list holds person 2 first, then 0 and 1. Code that took a place in the list for a
    // person's index would pick the wrong one. The people must exist before the cards, because
    // AddCard links each card to its person.
    for (const int index : {2, 0, 1}) matches.matchedListElements.emplace_back(AddPerson(index).GetObject());
    for (int index = 0; index < kPeople; ++index) stack.cards.emplace_back(AddCard(index));
    pile->Show();
    Frames(2);
  }

  Tinder_MatchedListElementController& AddPerson(int index) {
    auto& person = AddElement(*list, "person").Add<Tinder_MatchedListElementController>();
    person.index = index;
    person.tinder = app;
    person.matchedList = list;
    person.itsaMatchPanel = AddHidden(Root());
    person.thePerson = AddHidden(Root(), "first date");
    person.theSecondPerson = AddHidden(Root(), "second date");
    person.thePersonIMG = person.itsaMatchIMG = AddImage(person.GetObject(), "portrait", RoundedRect{});
    for (Ref<Object>* button :
         {&person.rvBTN, &person.dateAgainBTNRV, &person.comingSoonBTN, &person.secondDateBTNRV}) {
      *button = AddHidden(person.GetObject());
    }
    // Stored by the person's own index, so tests can name people without knowing their place in
    // the list.
    people[index] = person;
    return person;
  }

  Tinder_Card& AddCard(int index) {
    // The card moves inside a holder that also has the icons' targets. A decided card takes its
    // whole holder off the screen, which is why tests look at the parent.
    Object& holder = AddElement(*pile, "holder");
    Object& card = AddElement(holder, "card");
    card.Add<Control>();
    auto& rules = card.Add<Tinder_Card>();
    rules.index = index;
    rules.thePerson = people[index]->GetObject();
    rules.firstMatches = pile;
    rules.matchList = list;
    rules.rematchPanel = rematch;
    rules.likeIcon = AddImage(card, "like", RoundedRect{});
    rules.dislikeIcon = AddImage(card, "pass", RoundedRect{});
    rules.likeTransform = AddElement(holder, "like");
    rules.dislikeTransform = AddElement(holder, "pass");
    return rules;
  }

  // Leaves a person as liked and matched at an earlier visit but not yet dated, which takes their
  // card out of the pile.
  static void Like(int index) {
    Prefs().SetInt(PersonKey(kChosenKey, index), 1), Prefs().SetInt(PersonKey(kMatchedKey, index), 1);
  }
  // Hidden objects are included because the pile may have given way to the list by the time a test
  // asks.
  Tinder_Card& Card(int index) const { return *Require<Tinder_CardStack>(Search::IncludeHidden).cards[index]; }

  Ref<Object> app, pile, list, rematch;
  Ref<Date_ClosetController> closet;
  std::array<Ref<Tinder_MatchedListElementController>, kPeople> people;
};

TEST_F(DatingApp, ALikeIsAMatchAndAFirstDateOnce) {
  Build();
  Tinder_Card& card = Card(0);
  // The first decision stands: the pass button and a drag of 400 to the left, both far enough to
  // reject, are ignored after the like.
  card.LikeBTN();
  card.DislikeBTN();
  card.OnBeginDrag({500, 900});
  card.OnEndDrag({100, 900});
  // Stops between the two stages, with the match panel up and the closet still to come. The four
  // seconds further down reach the closet.
  RunFor(0.9f);
  EXPECT_TRUE(people[0]->itsaMatchPanel->IsShown());
  EXPECT_EQ(closet->listElementController.Get(), people[0].Get());
  for (const char* key : {kMatchedKey, kChosenKey, kDatedKey}) EXPECT_EQ(Prefs().GetInt(PersonKey(key, 0)), 1) << key;
  EXPECT_EQ(Prefs().GetInt(kDateEndKey), 0) << "not before the closet opens";
  RunFor(4);
  EXPECT_TRUE(closet->dateDress->IsShown());
  EXPECT_FALSE(app->IsShown());
  EXPECT_EQ(Prefs().GetInt(kDateEndKey), 1);
  // Two cards are still undecided, so the pile isn't used up.
  EXPECT_EQ(Prefs().GetInt(kAllMatchDoneKey), 0);
}

TEST_F(DatingApp, ADragGlidesBackUnlessItPassesTheThreshold) {
  Build();
  Tinder_Card& card = Card(0);
  const Vec3 rest = card.GetObject().LocalPosition();
  card.OnBeginDrag({500, 900});
  card.OnDragTo({800, 900});
  // A drag to the right tilts the card by a negative angle, and -10 degrees reads back as 350.
  EXPECT_NEAR(card.GetObject().LocalEuler().z, 350, 0.01f) << "ten degrees at most";
  card.OnEndDrag({600, 900});  // Exactly the threshold.
  RunFor(3);
  EXPECT_NEAR(glm::distance(card.GetObject().LocalPosition(), rest), 0, 0.01f);
  EXPECT_FALSE(card.IsDecided());
  card.OnBeginDrag({500, 900});
  // The drag covers 101 to the left, one more than the 100 that glided back above, so it counts as
  // a pass.
  card.OnEndDrag({399, 900});
  RunFor(1);
  EXPECT_FALSE(card.GetObject().Parent()->IsShown());
  // The default of -1 shows that 0 was really saved for the match, not just left unset.
  EXPECT_EQ(Prefs().GetInt(PersonKey(kMatchedKey, 0), -1), 0);
  EXPECT_EQ(Prefs().GetInt(PersonKey(kChosenKey, 0)), 0) << "a pass comes back at the next visit";
}

TEST_F(DatingApp, ThePileEndsAtTheLastCardStillInIt) {
  Like(1);
  Like(2);
  Build();
  EXPECT_FALSE(Card(1).GetObject().Parent()->IsShown());
  // With cards 1 and 2 gone, card 0 must have no next card, or deciding it would bring up a liked
  // person instead of ending the pile.
  EXPECT_FALSE(Card(0).nextOne) << "the first card is the last one left";
  Card(0).DislikeBTN();
  RunFor(1);
  EXPECT_TRUE(rematch->IsShown());
  EXPECT_EQ(Prefs().GetInt(kFirstMatchDoneKey), 1);
  EXPECT_EQ(Prefs().GetInt(kAllMatchDoneKey), 1);
}

TEST_F(DatingApp, TheMiddleCardLikedLeavesTheOthersLinked) {
  Like(1);
  Build();
  // Card 1 is skipped in both directions: 0 leads on to 2, and 2 leads back to 0.
  EXPECT_EQ(Card(0).nextOne.Get(), &Card(2).GetObject());
  EXPECT_EQ(Card(2).backOne.Get(), &Card(0).GetObject());
  EXPECT_FALSE(Card(2).nextOne);
}

TEST_F(DatingApp, WithEveryoneLikedItOpensOnTheListOfAll) {
  // No date has just ended here, so it is the empty pile alone that sends the player to the list.
  for (int index = 0; index < kPeople; ++index) Like(index);
  Build();
  EXPECT_FALSE(pile->IsShown());
  EXPECT_TRUE(list->IsShown());
  for (const auto& person : people) EXPECT_TRUE(person->GetObject().IsShown());
}

TEST_F(DatingApp, AfterADateTheListShowsEachPersonByTheirOwnIndex) {
  // Person 2 stands first in the list, and the third place holds person 1. Reading the key by
  // place would therefore show person 1, and the checks below would fail.
  Prefs().SetInt(PersonKey(kMatchedKey, 2), 1);
  Prefs().SetInt(PersonKey(kDatedKey, 2), 1);
  Prefs().SetInt(kDateEndKey, 1);
  Build();
  EXPECT_FALSE(pile->IsShown());
  ASSERT_TRUE(list->IsShown());
  EXPECT_TRUE(people[2]->GetObject().IsShown());
  EXPECT_FALSE(people[0]->GetObject().IsShown());
  EXPECT_FALSE(people[1]->GetObject().IsShown());
  EXPECT_TRUE(people[2]->dateAgainBTNRV->IsShown());

  // The buttons follow the key while the list is open: one frame later the offer of a second date
  // replaces that of another first one.
  Prefs().SetInt(PersonKey(kNiceKey, 2), 1);
  Frames(1);
  EXPECT_TRUE(people[2]->secondDateBTNRV->IsShown());
  EXPECT_FALSE(people[2]->dateAgainBTNRV->IsShown());
}

TEST_F(DatingApp, AListDateIsATicketOrAVideoAttributedBeforeItsShow) {
  Prefs().SetInt(PersonKey(kMatchedKey, 0), 1);
  Prefs().SetInt(PersonKey(kDatedKey, 0), 1);
  Prefs().SetInt(PersonKey(kNiceKey, 0), 1);
  Prefs().SetInt(kDateEndKey, 1);
  // Holding a ticket is what makes the popup ask, and nothing is saved for the second date until
  // the player has chosen.
  Prefs().SetInt("Ticket", 1);
  Build();
  reports.Take();
  people[0]->SecondDateRV();
  EXPECT_TRUE(PopupIsOpen());
  EXPECT_EQ(Prefs().GetInt(PersonKey(kSecondKey, 0)), 0);
  ChooseVideo();
  Frames(1);
  const std::vector<std::string> sent = reports.Take();
  // A name that wasn't sent gets the length of the list as its place, so the comparison also fails
  // when the attribution report is missing.
  const auto at = [&](const char* name) { return std::find(sent.begin(), sent.end(), name) - sent.begin(); };
  EXPECT_LT(at("rewardadshow"), at("rewarded_1")) << ::testing::PrintToString(sent);
  EXPECT_EQ(Prefs().GetInt(PersonKey(kSecondKey, 0)), 1);
  people[0]->GoDateAgain();  // A second date at once does nothing.
  // Long enough for the closet to open. The single advert shows that the extra request started no
  // second video.
  RunFor(4.5f);
  EXPECT_EQ(ads.shown.size(), 1U);
  EXPECT_TRUE(closet->dateDress->IsShown());
}

/// A cat with three hair ideas, and a shuffle button.
class DateCat : public GameTest {
 protected:
  DateCat() {
    OpenDay(5);
    cat = Root().AddChild("cat").Add<Date_CatController>();
    // Both animators are the same blank one, which only needs to know the three names the cat
    // plays.
    cat->catAnim = cat->judgeAnim = AddBlankAnimator(Root().AddChild("pet"), {"Choose", "Left", "Right"});
    cat->hairParent = Root().AddChild("hairs");
    cat->dressParent = AddHidden(Root());
    for (int i = 0; i < 3; ++i) cat->hairs.emplace_back(AddHidden(*cat->hairParent));
    cat->CBRV = Root().AddChild("shuffle");
    Frames(2);
  }

  int Shown() const {
    return int(std::count_if(cat->hairs.begin(), cat->hairs.end(), [](auto& o) { return o->IsShown(); }));
  }

  Ref<Date_CatController> cat;
};

// A shuffle drops the idea on show and brings up another, so three ideas become two and then one.
// At one the button goes away, and further shuffles must leave that idea in place.
TEST_F(DateCat, ShufflesOneAtATimeAndKeepsTheLastIdea) {
  EXPECT_EQ(Shown(), 1);
  cat->Change();
  cat->Change();  // Still pending: nothing.
  RunFor(0.2f);
  EXPECT_EQ(cat->hairs.size(), 2U);
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(cat->CBRV->IsShown());
  cat->Change();
  RunFor(0.2f);
  EXPECT_EQ(cat->hairs.size(), 1U);
  EXPECT_FALSE(cat->CBRV->IsShown());
  cat->Change();
  RunFor(0.2f);
  ASSERT_EQ(cat->hairs.size(), 1U);
  EXPECT_TRUE(cat->hairs[0]->IsShown());
}

TEST_F(DateCat, AVideoWatchedWhileTheClosetIsClosedStillShuffles) {
  cat->ChangeRV();
  ASSERT_EQ(ads.shown.size(), 1U);
  // The reward arrives while the cat's object is hidden, so the shuffle must neither depend on the
  // object being shown nor log an error.
  cat->GetObject().Hide();  // The player leaves the closet during the video.
  ads.FinishVideo();
  RunFor(1);
  const auto errors = TakeErrors();
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  EXPECT_EQ(cat->hairs.size(), 2U) << "the paid shuffle";
}

TEST_F(DateCat, TheLastIdeaLeadsToTheDateEvenThoughItsBubbleIsGone) {
  auto& closet = Root().AddChild("closet").Add<Date_ClosetController>();
  // The closet's own object also serves as its dress screen, so one check at the end covers both.
  closet.dateDress = closet.GetObject();
  closet.closetCam = Root().AddChild("camera");
  auto& person = AddHidden(Root(), "person").Add<Tinder_MatchedListElementController>();
  person.thePerson = AddHidden(Root(), "first date");
  person.theSecondPerson = AddHidden(Root(), "second date");
  closet.listElementController = person;
  cat->closetController = closet;
  for (Ref<Date_MainCharacterAppearance>* look : {&cat->appearance1, &cat->appearance2}) {
    *look = Root().AddChild("heroine").Add<Date_MainCharacterAppearance>();
    for (int i = 0; i < 2; ++i) (*look)->dress.emplace_back(AddHidden((*look)->GetObject()));
    (*look)->glasses = AddHidden(Root());
    (*look)->superheroCostume = AddHidden(Root());
  }
  for (Ref<ParticleSystem>* puff : {&cat->changeHairVFX, &cat->changeDressVFX}) {
    *puff = Root().AddChild("puff").Add<ParticleSystem>();
  }
  Object& dresses = *cat->dressParent;
  dresses.Show();
  std::array<Ref<Date_BubbleController>, 2> pair;
  // Both bubbles are made before they are linked, because each needs the other's button, which
  // doesn't exist during the first pass. The index equals the side, so the right bubble stands for
  // dress 1.
  for (int side = 0; side < 2; ++side) {
    Object& bubble = dresses.AddChild("holder").AddChild("bubble");
    bubble.Add<Button>();
    pair[side] = bubble.Add<Date_BubbleController>();
    pair[side]->isLeft = side == 0;
    pair[side]->isDress = true;
    pair[side]->index = side;
    pair[side]->thisParent = dresses;
    for (Ref<Object>* part :
         {&pair[side]->selectedIMG, &pair[side]->rvIMG, &pair[side]->leftTXT, &pair[side]->rightTXT}) {
      *part = AddHidden(bubble);
    }
    pair[side]->target = dresses.AddChild("target");
  }
  for (int side = 0; side < 2; ++side) {
    pair[side]->otherBTN = pair[1 - side]->GetObject().Get<Button>();
    pair[side]->otherOne = pair[1 - side]->GetObject();
  }
  Frames(2);
  pair[1]->Select();
  pair[0]->Select();  // Its button is off by now.
  // Choosing hides the parent of both bubbles. The steps that lead to the date have to carry on
  // after the chosen bubble is no longer shown.
  RunFor(3.1f);
  EXPECT_FALSE(dresses.IsShown());
  EXPECT_TRUE(cat->appearance2->dress[1]->IsShown());
  // The choice already leads out of the closet, so this is a second request to leave. The date
  // must still open and the closet end up hidden.
  closet.ExitCloset();  // The exit button as well.
  RunFor(3);
  EXPECT_TRUE(person.thePerson->IsShown());
  EXPECT_FALSE(closet.GetObject().IsShown());
}

TEST_F(DateCat, HoldsTheClosetBackOnlyWhileItsFirstHintShows) {
  auto& intro = Root().AddChild("intro").Add<DateCatSave>();
  intro.dateCat = Root().AddChild("cat intro");
  intro.finger = intro.dateCat->AddChild("finger");
  intro.closeobjs = {Root().AddChild("tiles")};
  Frames(2);
  EXPECT_FALSE(intro.closeobjs[0]->IsShown());
  // The key is saved as soon as the hint shows, not when it ends.
  EXPECT_EQ(Prefs().GetInt(kCatKey), 1);
  // Hiding the hint is enough: the tiles come back on the next frame without any call.
  intro.dateCat->Hide();
  Frames(1);
  EXPECT_TRUE(intro.closeobjs[0]->IsShown());
}

}  // namespace
}  // namespace vow
