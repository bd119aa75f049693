/*
 * Builds the lottery under a hidden root: a park far behind the hall, a stall with three scratch
 * cards, the couple who watch, and a cut scene of their fortune. PoorMan, on the root, receives
 * the cameras, screens, cards and sounds. What happens on stage hangs on those being shown: the
 * gambling camera ends the pick and grows the cards, the scratching screen brings out the cells
 * and the nerves, and the jackpot screen uncovers the cards and starts the cheering. The builders
 * read the game's fields as they go, so cameras and stall come first, then the screens, then the
 * figures and cards.
 */
#include "content/ceremony/special/Lottery.h"

#include "content/cast/stories/PoorCouple.h"
#include "content/ceremony/CutScenes.h"
#include "content/ceremony/HallRoom.h"
#include "content/ceremony/special/ScratchCard.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/props/Props.h"
#include "content/props/Riches.h"
#include "content/screens/Day.h"
#include "content/sets/OpenAir.h"
#include "engine/render/Lighting.h"
#include "game/ceremony/special/PoorMan.h"

namespace vow {
namespace {

/// Out of sight of the hall, which is still shown at first.
constexpr Vec3 kPark{0, 0, -200};
// A card 1.08 metres wide shrinks to about 0.67, which leaves some 0.06 between neighbours set
// 0.73 apart.
constexpr float kScaleOnBoard = 0.62f;

void AddPark(Object& park) {
  // From the lottery camera at z -5.5, the nearest tree, at z 5, is just past the start of the
  // haze and the others are deeper in it.
  park.Add<Lighting>(Light{.hazeStart = 10, .hazeEnd = 40});
  AddOpenAir(park, "lottery park", props::View{});
  for (const Vec3& place : {Vec3(-2.3f, 0, 5), Vec3(2.6f, 0, 6.5f), Vec3(-0.2f, 0, 12), Vec3(-4.5f, 0, 13)}) {
    AddModel(
        park, "tree", [] { return props::Tree(); }, place);
  }
  for (const float side : {-1.f, 1.f}) {
    AddModel(park, "bush", [] { return props::Bush(); }, {side * 2.3f, 0, 3});
    AddModel(park, "flower urn", [] { return props::FlowerUrn(); }, {side * 1.2f, 0, -0.4f});
  }
}

/// They watch over the top of the card.
void AddHopefuls(const PoorMan& game) {
  // They are children of the stall, so they stay hidden until it is shown. The cues below copy the
  // animator, since `figure` is gone by the time they run.
  for (const Figure& figure : {BuildFigure(*game.minigameMap, cast::PoorGroom(), {0.32f, 0, -0.42f}, 184),
                               BuildFigure(*game.minigameMap, cast::PoorBride(), {-0.32f, 0, -0.42f}, 176)}) {
    WhenShown(*game.info, [animator = figure.animator] { animator->SetRest("Nervous"); });
    WhenShown(*game.finishUI, [animator = figure.animator] { animator->SetBool("Cheer", true); });
  }
}

void AddCard(PoorMan& game, const std::string& title, const std::string& symbol, const Hue& hue) {
  ScratchCover& card = AddScratchCard(*game.minigameMap, title, symbol, hue);
  Object& object = card.GetObject();
  // The number of cards so far picks the place: 0, 1 and 2 give x of -0.73, 0 and 0.73. The card
  // must therefore join the list after this line, and the row is centred for three cards exactly.
  object.SetLocalPosition({0.73f * (float(game.cards.size()) - 1), 2.2f, -0.01f});
  object.SetLocalScale(kScaleOnBoard);
  game.cards.emplace_back(object);
  // These cues are hung for each card, picked or not, so the three grow, show their cells and are
  // revealed together. They need the camera and both screens to be set already.
  WhenShown(*game.camGambling, [link = Ref(object)] { tween::Scale(*link, 1, 1); });
  WhenShown(*game.info, Showing(card.cells));
  WhenShown(*game.finishUI, Call(card, &ScratchCover::Reveal));
}

void AddScreens(PoorMan& game) {
  Object& root = game.GetObject();
  const auto hiddenScreen = [](Object& parent, const char* name) -> Object& {
    Object& screen = AddScreen(parent, name);
    screen.Hide();
    return screen;
  };
  // A card can be picked before this is shown, and it must then stay away.
  Object& beforePick = root.AddChild("before the pick");
  // The card choice is a child of this object. With the parent hidden, showing the child later
  // still puts nothing on the screen.
  WhenShown(*game.camGambling, InOrder({Hiding(beforePick), Sounding(sfx::Whoosh())}));
  game.minigameUI = hiddenScreen(beforePick, "card choice");
  AddBanner(*game.minigameUI, "Pick Charlie a lucky card!");
  // The target stands just beside the second card, which is at x 0 and height 2.2.
  AddHint(*game.minigameUI, {.target = game.minigameMap->AddChild("middle card", {0.1f, 2.05f, 0})});

  game.info = hiddenScreen(root, "scratching");
  AddBanner(*game.info, "Scratch! Three alike wins");
  game.cardsTutorial = {AddHint(*game.info, {.move = HintMove::Scribble, .at = {0, -330}})};

  game.finishUI = hiddenScreen(root, "jackpot");
  AddBanner(*game.finishUI, "JACKPOT! 🎉", hue::kGold);
  AddUiEffect(*game.finishUI, effect::ConfettiRain(), AtTop(0, 0));
  AddButton(*game.finishUI, {.label = "Cash it in!", .throbs = true}, AtBottom(0, 170, {600, 190}),
            Call(game, &PoorMan::Finish));
  // The scratching banner and its hint share one screen, so hiding that clears both from behind
  // the jackpot.
  WhenShown(*game.finishUI, InOrder({Hiding(game.info), Sounding(sfx::ChapterFanfare())}));
}

Effect CoinRain() {
  // At 14 a second, living 1.5 seconds, about 21 coins are in the air at once. They start at rest
  // from a flat box, so gravity alone brings them down.
  return {"coin rain",
          {{.rate = 14,
            .loops = true,
            .life = 1.5f,
            .box = {2.6f, 0, 1.2f},
            .speed = 0,
            .gravity = 3.6f,
            .mesh = Model("coin", props::Coin),
            .size = 0.5f,
            .fadeOut = 0.05f,
            .spin = {150, 400},
            .tumbles = true}}};
}

Object& AddFortune(Object& park, Object& bubbles) {
  Timeline& fortune = AddCutScene(park, "fortune");
  Object& stage = fortune.GetObject();
  // His speech goes under `bubbles`, apart from the stage. She has no line, so a plain Figure will
  // do for her.
  const Actor charlie(BuildFigure(stage, cast::LuckyGroom(), {0.39f, 0, 0}, 180), bubbles);
  const Figure penny = BuildFigure(stage, cast::PoorBride(), {-0.39f, 0, 0}, 180);
  AddAccessory(penny, {Item::Necklace});
  AddScenery(stage, "gold heap", props::GoldHeap, {0, 0, 3.6f}).SetLocalScale(2);
  // The side multiplies both the offset and the turn, so the heaps on the left mirror those on the
  // right.
  for (const float side : {-1.f, 1.f}) {
    AddScenery(stage, "gold heap", props::GoldHeap, {side * 0.95f, 0, 1.3f}, {0, side * 25, 0}).SetLocalScale(1.3f);
    AddScenery(stage, "gold heap", props::GoldHeap, {side * 0.75f, 0, -1.15f}, {0, side * 50, 0}).SetLocalScale(0.7f);
  }
  AddEffect(stage, CoinRain(), {0, 3.5f, 0.3f});

  AddShot(fortune, 0, 5, {{-0.9f, 1.7f, -3.4f}, {0.3f, 2.2f, -4.7f}, {0, 1.2f, 0}});
  AddLine(fortune, 0.6f, 3.2f, charlie, "We're rich! I'm buying BOTH socks! 🧦", "HappyTalk");
  // Her jumping stops as his line ends, at 3.2 seconds, and both kiss at that moment. The hearts
  // follow at 3.5 and the sound at 3.9, so a longer line means moving all of these.
  fortune.Hold(*penny.animator, "HappyJump", 0, 3.2f)
      .Trigger(*penny.animator, "Kiss", 3.2f)
      .Trigger(*charlie.animator, "Kiss", 3.2f);
  fortune.clip.At(0.3f, Sounding(sfx::CoinShower()))
      .At(3.9f, Sounding(sfx::Kiss()))
      .Show(AddHiddenEffect(stage, effect::Hearts(), {0, 1.7f, 0}), 3.5f)
      .Lasts(10);
  return stage;
}

}  // namespace

Object& AddLottery(const Day& day, Object& hall) {
  Object& root = day.level.AddChild("lottery");
  root.Hide();
  Object& park = root.AddChild("park", kPark);
  AddPark(park);

  auto& game = root.Add<PoorMan>();
  game.mainMap = hall;
  game.minigameMap = AddScenery(park, "lottery stall", props::LotteryStall);
  game.minigameMap->Hide();
  game.minigameCam = AddHiddenCamera(park, "lottery camera", {0, 2, -5.5f}, {0, 1.85f, 0}, 46, 0);
  game.camGambling = AddHiddenCamera(park, "lottery camera", {0, 1.9f, -7.9f}, {0, 0.95f, -0.95f}, 18, 1.2f);
  // A child of the camera, so a card brought to this pose keeps its place in the view: a little
  // below the middle, at the depth the game scratches at.
  game.cardPose = game.camGambling->AddChild("card pose", {0, -0.3f, PoorMan::kScratchDepth});
  game.maskPrefab = AddScratchStamp;
  game.stratchSound = root.Add<AudioSource>(sfx::ScratchLoop());
  game.stratchSound->loop = true;
  game.finishTimeline = AddFortune(park, root);

  // The rule never stops scratching, and would be heard under every touch of the win panel.
  WhenShown(*game.finishTimeline,
            InOrder({Call(game, &PoorMan::SetEnabled, false), Call(*game.stratchSound, &AudioSource::Stop)}));
  // The screens come before the figures and cards, which hang their cues on `info` and `finishUI`.
  // The cards then fill the row from left to right, in the order they are added.
  AddScreens(game);
  AddHopefuls(game);
  AddCard(game, "Lucky Love", "💖", hue::kPink);
  AddCard(game, "Big Clover", "🍀", hue::kGold);
  AddCard(game, "Gem Rush", "💎", hue::kBlue);
  return root;
}

}  // namespace vow
