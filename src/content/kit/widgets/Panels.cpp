/*
 * Builds the screens that stand over the game: a dimmed backdrop, a card on such a backdrop, and a
 * question with its answers. AddPanel starts from AddBackdrop, lays a card in its body, and then
 * makes the inside of that card the body that the caller gets. Roots are hidden as soon as they
 * are made, so showing one is what sets off the fade and the pop inside it. The cross and the
 * answers close a screen by hiding its root, which leaves it ready to be shown again.
 */
#include "content/kit/widgets/Panels.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/BlotSilhouette.h"
#include "content/kit/widgets/Icons.h"
#include "content/kit/widgets/Motions.h"
#include "content/kit/widgets/SpeechBubble.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiTweens.h"

namespace vow {
namespace {

/// Dims the screen gently each time that it is shown.
class Dimmer : public Component {
  void OnEnable() override {
    auto& image = GetObject().Get<Image>();
    // The last showing left the alpha at 1, so without this the backdrop would flash up dark
    // before it fades in. Full alpha still lets the game show through, as the gradient's own
    // colours have 0.72 and 0.8.
    image.color.a = 0;
    tween::Fade(image, 1, 0.18f).Unscaled();
  }
};

// Notched on the right. AddRibbon mirrors it for the left end.
Silhouette RibbonEnd() {
  return SilhouetteOf([] {
    return Blot::Polygon({{-0.85f, -0.62f}, {0.85f, -0.62f}, {0.4f, 0}, {0.85f, 0.62f}, {-0.85f, 0.62f}}).Grown(0.06f);
  });
}

constexpr Vec2 kSideBySideSize{470, 190};
constexpr Vec2 kStackedSize{900, 150};
constexpr float kAnswerGap = 42;

/// Returns how high they reach.
float AddAnswers(Object& stack, Object& choice, const std::vector<Answer>& answers) {
  constexpr std::array kHues = {hue::kPurple, hue::kBlue, hue::kTeal, hue::kGold};
  // An icon takes room from the label, so the limit is lower with one: a label 350 wide is short
  // without an icon and long with it.
  const auto isShort = [](const Answer& answer) {
    return LayOutText(answer.label, Font::Rounded, 54).size.x < (answer.icon.coats.empty() ? 400.f : 300.f);
  };
  const bool sideBySide = answers.size() == 2 && isShort(answers[0]) && isShort(answers[1]);
  // Three stacked answers reach 3 * 192 - 42 = 534, as there is no gap after the last.
  const float height =
      sideBySide ? kSideBySideSize.y : float(answers.size()) * (kStackedSize.y + kAnswerGap) - kAnswerGap;
  for (std::size_t index = 0; index < answers.size(); ++index) {
    const Answer& answer = answers[index];
    const auto step = float(index);
    // Two side by side have their middles at x -256 and 256. Stacked ones run from the top down:
    // with three, the middles are 459, 267 and 75 above the bottom.
    const Place place =
        sideBySide ? AtBottom((step - 0.5f) * (kSideBySideSize.x + kAnswerGap), height / 2, kSideBySideSize)
                   : AtBottom(0, height - kStackedSize.y / 2 - step * (kStackedSize.y + kAnswerGap), kStackedSize);
    // The hues start over after the fourth answer.
    Button& button = AddButton(stack, {answer.label, answer.hue.value_or(kHues[index % kHues.size()]), answer.icon},
                               place, Hiding(choice));
    // Added after the hiding that the button was made with, so an action that shows this same
    // choice again is not undone by it.
    button.onClick.Add(answer.action);
  }
  return height;
}

}  // namespace

Panel AddBackdrop(Object& parent, std::string name, UiLayer layer) {
  Object& root = AddScreen(parent, std::move(name), layer);
  root.Hide();
  Image& dim = AddImage(root, "backdrop", style::Gradient(Color(0x35175C, 0.72f), Color(0x3A1030, 0.8f)));
  dim.blocksPointer = true;
  dim.GetObject().Add<Dimmer>();
  // Beside the backdrop and not under it, so the pop scales the contents while the dimming keeps
  // covering the screen.
  Object& body = AddElement(root, "pop");
  auto& pop = body.Add<PopIn>();
  pop.from = 0.7f;
  pop.sound = sfx::Pop();
  return {.root = root, .body = body};
}

Panel AddPanel(Object& parent, std::string name, const PanelLook& look) {
  constexpr float kRadius = 64;
  constexpr float kMargin = 40;
  Panel panel = AddBackdrop(parent, std::move(name), look.layer);
  const Picture paper{
      {.source = RoundedRect{kRadius + 24}, .grow = {24, 30}, .offset = {0, -6}},
      {.source = RoundedRect{kRadius + 16}, .color = look.hue.lip, .grow = Vec2(16), .offset = {0, -12}},
      {.source = RoundedRect{kRadius + 16}, .color = look.hue.top, .bottom = look.hue.bottom, .grow = Vec2(16)},
      {.source = RoundedRect{kRadius}, .color = 0xFFFDFA, .bottom = Color(0xFFE9F1)},
  };
  Object& card = AddImage(*panel.body, "card", paper, {.size = look.size}).GetObject();
  // The body is inset by 40 on three sides and by this much at the top, so its middle moves down
  // by half the difference. With a title, a card of 880 by 1000 has a body of 800 by 860, moved
  // down by 30.
  const float top = look.title.empty() ? kMargin : 100;
  panel.body = AddElement(card, "body",
                          {.at = {0, (kMargin - top) / 2}, .size = {-2 * kMargin, -kMargin - top}, .stretch = {1, 1}});
  if (!look.title.empty()) {
    // The height of 0 lets AddRibbon take its usual 130. The default card of 880 gets a ribbon 520
    // wide, which leaves room for the folded ends and the cross.
    panel.title = AddRibbon(card, look.title, AtTop(0, -10, {std::min(look.size.x - 360, 640.f), 0}), look.hue);
  }
  if (look.closable) {
    panel.close =
        AddRoundButton(card, "Close", icon::Cross(), hue::kRed,
                       {.anchor = anchor::kTopRight, .at = {-26, -10}, .size = Vec2(104)}, Hiding(panel.root));
  }
  // The title and the close button stay unset in a panel whose look asked for none, so use them
  // only where it did.
  return panel;
}

Text& AddRibbon(Object& parent, std::string title, const Place& place, const Hue& hue) {
  Object& ribbon = AddElement(parent, "ribbon", Sized(place, {640, 130}));
  const float height = ribbon.Get<UiRect>().Size().y;
  const Picture end{{.source = Silhouette{RibbonEnd().distance, 0.09f}},
                    {.source = RibbonEnd(), .color = hue.bottom, .bottom = hue.outline}};
  // The side picks the left or right edge as anchor and also mirrors the picture through a scale
  // of -1. The ends are added before the band, so that it covers their inner parts.
  for (const float side : {-1.f, 1.f}) {
    const Place behind{
        .anchor = {0.5f + side / 2, 0.5f}, .at = height * Vec2(side * 0.1f, -0.17f), .size = Vec2(height * 1.2f)};
    AddImage(ribbon, "end", end, behind).GetObject().SetLocalScale({side, 1, 1});
  }
  Text& text = AddPlate(ribbon, "band", std::move(title), Filling(), hue);
  // AddPlate returns only the text, so the plate is reached as the nearest image above it. This
  // relies on AddPlate keeping its text under an image.
  text.GetObject().FindInParents<Image>()->picture = style::Glossy(hue, height, height * 0.26f);
  return text;
}

Object& AddChoice(Object& parent, std::string question, const std::vector<Answer>& answers) {
  constexpr float kFontSize = 52;
  constexpr Vec2 kPadding{52, 28};
  Object& choice = AddScreen(parent, "choice");
  choice.Hide();
  // Held by its bottom edge, so it grows upward from 66 above the screen's edge once the height is
  // known.
  Object& area = AddElement(choice, "area", {.anchor = anchor::kBottom, .at = {0, 66}, .pivot = anchor::kBottom});
  KeepBubblesOff(area);
  Object& stack = AddElement(area, "pop");
  stack.Add<PopIn>().sound = sfx::Pop();

  float height = AddAnswers(stack, choice, answers);
  if (!question.empty()) {
    const Vec2 size = LayOutBalanced(question, Font::Rounded, kFontSize, 860).size + 2.f * kPadding;
    // The question hangs from the top of the area and the answers stand on its bottom, so the
    // total must include both and the gap. Two answers side by side under a card 120 high make 190
    // + 42 + 120 = 352.
    height += kAnswerGap + size.y;
    Image& card = AddImage(stack, "question", style::Card(48, hue::kGold.top), AtTop(0, size.y / 2, size));
    AddLabel(card.GetObject(), std::move(question), Filling(kPadding), kFontSize);
  }
  // Wide enough for two answers side by side, 982, which also holds the stacked ones at 900.
  area.Get<UiRect>().SetSize({2 * kSideBySideSize.x + kAnswerGap, height});
  return choice;
}

}  // namespace vow
