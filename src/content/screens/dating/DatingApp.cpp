/*
 * Builds a swiping app out of a pile of cards, a match list that starts hidden and three panels,
 * and hands the Tinder controllers the widgets they work on. The index of a suitor runs through
 * it: card i, row i and people[i] belong to suitors[i], and each card points to the row of its
 * person. The panels come first because the rows take references to them, and the pile comes
 * before the list, which is then given to the stack and the cards. Two small components tidy up on
 * each update, one for the portraits in the pile and one for the gaps in the list.
 */
#include "content/screens/dating/DatingApp.h"

#include "content/cast/Heroine.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/DoubleTapGuard.h"
#include "content/kit/widgets/Widgets.h"
#include "content/screens/Day.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Control.h"
#include "game/wardrobe/dating/DateApp.h"
#include "game/wardrobe/dating/MatchList.h"
#include "game/wardrobe/dating/SwipeCards.h"

namespace vow {
namespace {

constexpr Vec2 kCardSize{840, 1020};
constexpr float kCardY = 20;  ///< Above the middle, to leave room for the buttons.
constexpr Hue kAppHue = hue::kPink;

// The clip is captured by value, so the action can run long after this call has returned.
Action Buzzing(HapticClip clip) {
  return [clip] { TheHaptics().Play(clip); };
}

// One set serves the whole app: the rows share the match and info panels, and the stack and its
// cards share the rematch panel.
struct Panels {
  Ref<Object> match, info, rematch;
  Ref<Image> matchPortrait, infoPortrait;
  Ref<Text> infoName, infoText;
};

Panels AddPanels(Object& app) {
  Panels panels;
  const Panel match =
      AddPanel(app, "match panel", {.title = "It's a match!", .size = {900, 860}, .hue = kAppHue, .closable = false});
  panels.match = match.root;
  Image& her = AddImage(*match.body, "her", PortraitOf(*match.root, DressedHeroine()), AtCentre(-190, 60, Vec2(380)));
  her.GetObject().SetLocalEuler({0, 0, 8});
  // The emoji is only the first picture. The rows hold this image as itsaMatchIMG.
  panels.matchPortrait = AddImage(*match.body, "them", Emoji{"💘"}, AtCentre(190, 60, Vec2(380)));
  panels.matchPortrait->GetObject().SetLocalEuler({0, 0, -8});
  // The portraits are 380 wide and stand 190 to each side, so their edges meet at 0 and the heart,
  // added after them, lies over the seam.
  AddImage(*match.body, "heart", Emoji{"💖"}, AtCentre(0, 0, Vec2(170)));
  AddLabel(*match.body, "Time to get ready!", AtBottom(0, 110, {760, 80}), 52);
  // Sound and buzz hang on the panel being shown, so the code that shows it need not play them.
  SoundOnShow(*match.root, sfx::Kiss());
  WhenShown(*match.root, Buzzing(haptic::kMedium));

  const Panel info = AddPanel(app, "info panel", {.title = "About", .size = {860, 1100}, .hue = kAppHue});
  panels.info = info.root;
  panels.infoPortrait = AddImage(*info.body, "portrait", Emoji{"💘"}, AtTop(0, 230, Vec2(420)));
  // Name and text start empty because one panel serves all the rows, whose controllers hold
  // references to both.
  panels.infoName = AddTitle(*info.body, "", AtTop(0, 490, {700, 100}), 76, kAppHue);
  panels.infoText = AddLabel(*info.body, "", AtTop(0, 690, {720, 280}), 44);
  SoundOnShow(*info.root, sfx::Page());

  const Panel rematch = AddPanel(app, "rematch panel",
                                 {.title = "That's everyone!", .size = {900, 1060}, .hue = kAppHue, .closable = false});
  panels.rematch = rematch.root;
  auto& rematching = rematch.root->Add<Tinder_RematchBTNController>();
  AddImage(*rematch.body, "shrug", Emoji{"💞"}, AtTop(0, 190, Vec2(220)));
  AddLabel(*rematch.body, "You've seen every heart in town. Give the ones you passed another look?",
           AtTop(0, 430, {740, 200}), 46);
  AddButton(*rematch.body, {.label = "Rematch", .hue = kAppHue, .icon = icon::Heart(), .throbs = true},
            AtBottom(0, 300, {560, 180}), Call(rematching, &Tinder_RematchBTNController::RematchBTN));
  AddTextButton(*rematch.body, "Back to work", AtBottom(0, 110, {560, 110}),
                Call(rematching, &Tinder_RematchBTNController::ExitBTN));
  SoundOnShow(*rematch.root, sfx::Ding());
  return panels;
}

// The pile

/// Has only the top two cards of the pile wear their portraits, which are dear to draw: the others are covered.
class PortraitsOnTop : public Component {
 public:
  // The portrait waits here until its card is near the top, and then moves into the image.
  struct Entry {
    Ref<Object> holder;
    Ref<Image> image;
    Picture portrait;
  };
  std::vector<Entry> cards;  ///< Top first.

 private:
  // With card 0 hidden and 1, 2 and 3 shown, those three meet the counts 0, 1 and 2, so 1 and 2
  // get their portraits and 3 waits. A card that has its portrait keeps it.
  void OnUpdate() override {
    int shown = 0;
    for (Entry& card : cards) {
      // The order of the two tests matters: a hidden holder settles the first one, so it never
      // adds to the count.
      if (!card.holder->IsShown() || shown++ >= 2) continue;
      // The exchange leaves an empty picture behind, so the test for coats lets each portrait be
      // handed over just once.
      if (!card.portrait.coats.empty()) card.image->picture = std::exchange(card.portrait, {});
    }
  }
};

// The cards are in the order of the suitors, top first, although they are built the other way
// round.
struct Pile {
  Ref<Object> view;
  Ref<Tinder_CardStack> stack;
  std::vector<Ref<Tinder_Card>> cards;
};

// The holder carries what must keep its place, the two ways out and the two buttons. They are
// siblings of the card, so its moves and turns do not take them along.
Tinder_Card& AddCard(Object& pile, const cast::Suitor& suitor, int index, PortraitsOnTop& portraits) {
  Object& holder = AddElement(pile, suitor.person.name + "'s card");
  Object& card = AddElement(holder, "card", AtCentre(0, kCardY, kCardSize));
  // The cards under the top one lie askew, as in a pile.
  if (index > 0) card.SetLocalEuler({0, 0, index % 2 == 0 ? -3.f : 3.f});
  card.Add<Control>();
  AddImage(card, "paper", style::Card(56, kWhite)).blocksPointer = true;
  AddImage(card, "well", style::Well(kAppHue, 44), AtTop(0, 370, {680, 680}));
  Image& portrait = AddImage(card, "portrait", Emoji{"💘"}, AtTop(0, 370, {660, 660}));
  // The real portrait goes to the waiting entries while the image shows the emoji. Entries are
  // added as the cards are built, bottom first, and AddPile turns them round.
  portraits.cards.push_back({holder, portrait, PortraitOf(card, suitor.person, Framing::Bust)});
  AddTitle(card, suitor.person.name + ", " + std::to_string(suitor.age), AtTop(0, 790, {760, 110}), 84, kAppHue);
  AddLabel(card, suitor.blurb, AtTop(0, 920, {760, 150}), 44);

  auto& rules = card.Add<Tinder_Card>();
  rules.index = index;
  rules.likeIcon = AddTitle(card, "LIKE 💚", AtTop(-200, 120, {380, 120}), 86, hue::kGreen);
  rules.dislikeIcon = AddTitle(card, "NOPE ✖️", AtTop(200, 120, {380, 120}), 86, hue::kRed);
  rules.likeIcon->GetObject().SetLocalEuler({0, 0, 14});
  rules.dislikeIcon->GetObject().SetLocalEuler({0, 0, -14});
  // The labels are hidden by their alpha alone, so raising it is enough to bring them out.
  rules.likeIcon->color.a = rules.dislikeIcon->color.a = 0;
  // A level card reaches 420 to each side, so at 1500 its near edge is still 1080 from the middle.
  // The way to pass mirrors this one in place and turn.
  rules.likeTransform = AddElement(holder, "like way", AtCentre(1500, kCardY + 200));
  rules.likeTransform->SetLocalEuler({0, 0, -35});
  rules.dislikeTransform = AddElement(holder, "pass way", AtCentre(-1500, kCardY + 200));
  rules.dislikeTransform->SetLocalEuler({0, 0, 35});
  card.Add<AudioSource>(sfx::Whoosh());
  card.Add<HapticSource>(haptic::kLight);

  // Each card brings its own pair of buttons, bound to its own rules, at the same spot. The top
  // card's pair is drawn last and lies over the others.
  AddRoundButton(holder, "Pass", icon::Cross(), hue::kRed, AtBottom(-230, 250, Vec2(200)),
                 Call(rules, &Tinder_Card::DislikeBTN));
  AddRoundButton(holder, "Like", icon::Heart(), hue::kGreen, AtBottom(230, 250, Vec2(200)),
                 Call(rules, &Tinder_Card::LikeBTN));
  return rules;
}

// Expects the suitors top first. Three of them are built as 2, 1, 0, which leaves 0 drawn over the
// rest.
Pile AddPile(Object& screen, const std::vector<cast::Suitor>& suitors) {
  Pile pile;
  pile.view = AddElement(screen, "pile");
  pile.stack = pile.view->Add<Tinder_CardStack>();
  auto& portraits = pile.view->Add<PortraitsOnTop>();
  // The top card is drawn last.
  for (int i = int(suitors.size()) - 1; i >= 0; --i) {
    // Inserting at the front undoes the backward loop, so cards[i] is the card of suitors[i]
    // again, as BuildDatingApp relies on.
    pile.cards.insert(pile.cards.begin(), AddCard(*pile.view, suitors[i], i, portraits));
  }
  // PortraitsOnTop takes the first two shown entries for the top ones. In the order of building,
  // the portraits would go to the two lowest cards.
  std::reverse(portraits.cards.begin(), portraits.cards.end());
  pile.stack->cards = pile.cards;

  // Added after the cards, so that the hints are drawn over the pile.
  auto& tutor = pile.view->Add<Tinder_TutController>();
  tutor.tut = AddHint(*pile.view, {.move = HintMove::SideToSide, .at = {0, kCardY - 80}, .reach = {420, 0}});
  tutor.tut2 = AddTitle(*pile.view, "Swipe!", AtBottom(0, 250, {240, 90}), 60, kAppHue).GetObject();
  return pile;
}

// The list

/// Closes the gaps that the people not liked leave in the list.
class RowsTogether : public Component {
 public:
  Objects rows;
  // The height of the top row, and the distance from one row down to the next. Both stay 0 until
  // BuildDatingApp has made the rows.
  float first = 0, step = 0;

 private:
  // With first at 0 and step at 274, a hidden second row is passed over and the third moves up to
  // -274. A row shown later gets its place on the next update, and the others below it move down.
  void OnUpdate() override {
    float y = first;
    for (const Ref<Object>& row : rows) {
      if (!row->IsShown()) continue;
      row->SetLocalPosition({row->LocalPosition().x, y, 0});
      y -= step;
    }
  }
};

struct ListRow {
  Ref<Object> root;
  Ref<Tinder_MatchedListElementController> person;
};

// The four buttons of a row share one spot, so each starts hidden, and the row's controller is
// given a reference to each.
Object& AddDateButton(Object& row, const std::string& label, const Hue& hue, Action onClick, bool video = true) {
  // Both branches are made a Picture to give the conditional a single type. Without a video the
  // button gets an empty picture.
  Button& button = AddButton(row, {.label = label, .hue = hue, .icon = video ? Picture(icon::Video()) : Picture()},
                             {.anchor = anchor::kRight, .at = {-190, -40}, .size = {330, 120}}, std::move(onClick));
  button.GetObject().Hide();
  return button.GetObject();
}

/// `studio` is shown whenever the row's portrait is, also on the match panel while the list is hidden.
ListRow AddRow(Object& content, Object& studio, const Place& place, const cast::Suitor& suitor, int index,
               const Panels& panels) {
  Object& row = AddElement(content, suitor.person.name, place);
  AddImage(row, "paper", style::Card(40, kWhite));
  auto& person = row.Add<Tinder_MatchedListElementController>();
  person.index = index;
  person.thePersonIMG = AddImage(row, "portrait", PortraitOf(studio, suitor.person, Framing::Face),
                                 {.anchor = anchor::kLeft, .at = {120, 0}, .size = Vec2(200)});
  person.nameTXT =
      AddTitle(row, suitor.person.name, {.anchor = anchor::kLeft, .at = {345, 50}, .size = {260, 80}}, 66, kAppHue);
  person.nameTXT->align = anchor::kLeft;
  Text& age = AddLabel(row, std::to_string(suitor.age) + " years young",
                       {.anchor = anchor::kLeft, .at = {345, -40}, .size = {260, 60}}, 36);
  age.align = anchor::kLeft;
  AddRoundButton(row, "About " + suitor.person.name, Emoji{"ℹ️"}, hue::kBlue,
                 {.anchor = anchor::kTopRight, .at = {-50, -50}, .size = Vec2(80)},
                 Call(person, &Tinder_MatchedListElementController::InfoBTN));

  person.rvBTN =
      AddDateButton(row, "First date", kAppHue, Call(person, &Tinder_MatchedListElementController::GoDateRV));
  person.dateAgainBTNRV =
      AddDateButton(row, "Try again", hue::kPurple, Call(person, &Tinder_MatchedListElementController::GoDateAgainRv));
  person.secondDateBTNRV =
      AddDateButton(row, "Second date", hue::kGold, Call(person, &Tinder_MatchedListElementController::SecondDateRV));
  // A notice in the form of a button: it has no action and is not interactable.
  person.comingSoonBTN = AddDateButton(row, "Coming soon", hue::kGrey, {}, false);
  person.comingSoonBTN->Get<Button>().interactable = false;

  // Each row points to the same panels, so what one row writes there stays until another writes
  // over it.
  person.itsaMatchPanel = panels.match;
  person.itsaMatchIMG = panels.matchPortrait;
  person.info = panels.info;
  person.infoIMG = panels.infoPortrait;
  person.infonameTXT = panels.infoName;
  person.infoTXT = panels.infoText;
  person.infoPrew = suitor.about;
  return {row, person};
}

}  // namespace

// Needs at least one suitor, since the list takes its top from the first row.
DatingApp BuildDatingApp(const Frame& frame, const std::vector<cast::Suitor>& suitors) {
  Object& app = frame.Root().AddChild("dating app");
  app.Add<Tinder_Controller>();
  Object& screen = AddScreen(app, "app screen", UiLayer::Level);
  // Keeps taps from reaching what lies behind the app.
  AddImage(screen, "backdrop", style::Gradient(0xFFE3EE, 0xFFC2D6)).blocksPointer = true;
  AddTitle(screen, "💘 Heartbeat", AtTop(0, 300, {700, 120}), 90, kAppHue);
  auto& closer = screen.Add<Tinder_DateAppCloseBTN>();
  AddRoundButton(screen, "Close app", icon::Cross(), hue::kRed,
                 {.anchor = anchor::kTopLeft, .at = {100, -120}, .size = Vec2(130)},
                 Call(closer, &Tinder_DateAppCloseBTN::CloseTinder));
  GuardAgainstDoubleTap(screen);

  const Panels panels = AddPanels(app);
  const Pile pile = AddPile(screen, suitors);

  Object& list = AddElement(screen, "match list");
  list.Hide();
  auto& matches = list.Add<Tinder_MatchedListController>();
  matches.swipeMatch = pile.view;
  matches.matchedList = list;
  AddRibbon(list, "Your matches", AtTop(0, 440, {700, 130}), kAppHue);
  Grid grid(list, "people", {.at = {0, 20}, .size = {0, -1060}, .stretch = {1, 1}},
            {.lanes = 1, .cell = {960, 250}, .gap = 24});
  pile.stack->matchList = list;
  pile.stack->rematchPanel = panels.rematch;

  DatingApp built{.root = app};
  for (int i = 0; i < int(suitors.size()); ++i) {
    const ListRow row = AddRow(grid.Content(), app, grid.NextCell(), suitors[i], i, panels);
    row.person->tinder = app;
    row.person->matchedList = list;
    matches.matchedListElements.push_back(row.root);
    built.people.push_back(row.person);

    Tinder_Card& card = *pile.cards[i];
    // Ties the card to its person: thePerson is the row in the list, not the suitor's data.
    card.thePerson = row.root;
    card.firstMatches = pile.view;
    card.matchList = list;
    card.rematchPanel = panels.rematch;
  }
  auto& together = grid.Content().Add<RowsTogether>();
  together.rows = matches.matchedListElements;
  // Read after the loop, when the first row has its cell from the grid.
  together.first = matches.matchedListElements.front()->LocalPosition().y;
  // The height of a row plus the gap, and so tied to the cell and gap given to the grid above. If
  // only one of them changed, closing the gaps would space the rows differently from the grid.
  together.step = 250 + 24;
  matches.newMatchBTN =
      AddButton(list, {.label = "New match", .hue = kAppHue, .icon = icon::Video(), .throbs = true},
                AtBottom(0, 250, {600, 190}), Call(matches, &Tinder_MatchedListController::NewMatchBTNRV))
          .GetObject();
  return built;
}

}  // namespace vow
