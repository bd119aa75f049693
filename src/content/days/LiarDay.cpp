/*
 * Stages a groom whose nose grows with each lie, while the bride believes him and the player picks
 * the replies. A helper class owns the nose and makes bubbles that stretch it when shown;
 * LiarManEvent holds these bubbles and the choices. The nose lengths are absolute and rise from
 * one bubble to the next, so the bubbles have to appear in story order. Both branches of a choice
 * use the same length, so the next step fits whichever way the player went.
 */
#include "content/cast/stories/LyingCouple.h"
#include "content/ceremony/Hall.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/props/Novelties.h"
#include "game/ceremony/special/LiarManEvent.h"
#include "game/core/flow/LevelManager.h"

namespace vow {
namespace {

/// The liar, whose nose gives him away.
class Liar {
 public:
  Liar(const Hall& hall, const Couple& couple) : guests_(hall.guests), couple_(couple) {
    // Copied into the model maker, so the nose matches his face without the maker holding on to
    // the couple.
    const Color skin = couple.man.person.skin;
    nose_ = AddModel(
        *couple.man.head, "liar's nose", [skin] { return props::LongNose(skin); }, {0, -0.3f, 0.85f}, kTilt);
    // The nose starts at 0.3 of its length along z, which is the axis that Lie stretches.
    nose_->SetLocalScale({1, 1, 0.3f});
    // Half in profile, for the nose to be seen.
    couple.man.root->SetLocalEuler({0, 34, 0});
  }

  /// A bubble, a second into which the nose springs to `length` head radii and the guests react.
  Object& Lie(
      const std::string& text, float length, Reaction reaction, Action then = [] {}) const {
    Object& bubble = AddBubble(couple_.scripts, couple_.man, text);
    // Sets the length outright and does not add to it, so showing a bubble again cannot make the
    // nose longer than its own value. The Ref and the length are copied because the action runs
    // long after the Liar, a local of LiarDay, is gone. OutBack overshoots a little before it
    // settles.
    const Action grow = [nose = nose_, length] { tween::Scale(*nose, {1, 1, length}, 0.5f).Ease(Ease::OutBack); };
    Timeline& tell = AddCutScene(couple_.scripts, "tell");
    // The growth starts at 1 and takes 0.5 seconds, so it is over at 1.5; the follow-up at 1.6
    // therefore finds the nose at full length.
    tell.clip.At(1, InOrder({grow, Sounding(sfx::Pop()), Reacting(guests_, reaction)})).At(1.6f, std::move(then));
    // The cut scene hangs on the bubble, so whoever shows the bubble gets the growth, the sound
    // and the reaction without knowing of them.
    WhenShown(bubble, Showing(tell.GetObject()));
    return bubble;
  }

  /// Hidden, `length` head radii along the nose.
  Object& AddSprig(float length) const {
    // A child of the head and not of the nose, since the nose's stretching would distort the sprig
    // too. The offset is turned by the same tilt, so the point still lies along the nose.
    Object& spot = couple_.man.head->AddChild(
        "sprout", nose_->LocalPosition() + FromEuler(kTilt) * Vec3(0, 0.05f, length), {0, 150, 0});
    AddModel(spot, "sprig", props::Sprig).Add<PopIn>().sound = sfx::Sparkle();
    spot.SetLocalScale(0.5f);
    spot.Hide();
    return spot;
  }

 private:
  // Shared by the nose and the sprigs; a tilt changed for one alone would leave the sprigs beside
  // the nose.
  static constexpr Vec3 kTilt{2, 0, 0};

  // Plain references, so a Liar must not outlive the hall's guests or the couple it was built
  // with.
  Guests& guests_;
  const Couple& couple_;
  Ref<Object> nose_;
};

}  // namespace

void LiarDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  const Couple couple =
      hall.AddCouple({.man = {cast::LyingGroom(), 21, {{{"\"Astronaut\"", false}, {"Really 44", false}}}},
                      .woman = {cast::TrustingBride(), 28, {{{"Big heart"}, {"Believes it all"}}}},
                      .approve = false});
  const Actor &rex = couple.man, &ivy = couple.woman;
  const Liar liar(hall, couple);

  auto& event = couple.OnArrival<LiarManEvent>();
  event.talkTimer = 3;
  // Matched by position with the bubbles below: the bride speaks first and third, the groom second
  // and fourth.
  event.anims = {ivy.animator, rex.animator, ivy.animator, rex.animator};
  event.enteranceTalkBaloons = {
      AddBubble(couple.scripts, ivy, "Rex is a pilot. And a surgeon! 😍"),
      liar.Lie("Only on weekends. Mondays, I'm a king.", 0.9f, Reaction::Gasp),
      AddBubble(couple.scripts, ivy, "Poor thing. His nose swells in spring."),
      liar.Lie("Moon dust allergy. From my last trip.", 1.6f, Reaction::Laugh),
  };
  // Index 1 is his first lie, so the close-up comes in as the nose first grows.
  ShowWith(*event.enteranceTalkBaloons[1], AddCloseUp(couple.scripts, kGroomX));
  event.chooseUi1 = AddChoice(couple.scripts, "Do you believe him?",
                              {{"Good enough for me", Call(event, &LiarManEvent::Accept1)},
                               {"King of where, exactly?", Call(event, &LiarManEvent::Reject1)}});

  const Action swoon = Gesturing(ivy.animator, "Love");
  // Either answer to the first choice brings the nose to 2.5, up from the 1.6 of the arrival talk.
  event.accept1Bubble = liar.Lie("Splendid! I'll pay you with my next castle.", 2.5f, Reaction::Laugh, swoon);
  event.reject1Bubble = liar.Lie("Of North... Southland. I invented it. And cheese.", 2.5f, Reaction::Laugh,
                                 Gesturing(ivy.animator, "Think"));
  event.chooseUi2 = AddChoice(couple.scripts, "That nose needs its own chair.",
                              {{"As you wish, Your Majesty", Call(event, &LiarManEvent::Accept2)},
                               {"Tell her the truth!", Call(event, &LiarManEvent::Reject2)}});

  // The sprigs sit at 2.2 and 3.1, both short of the 3.5 that the nose reaches in either final
  // lie, so they sprout from it and not from thin air. They are made once, and both branches share
  // the action.
  const Action bloom = InOrder({Showing(liar.AddSprig(2.2f)), Showing(liar.AddSprig(3.1f))});
  event.accept2Bubble = liar.Lie("You won't regret this. I promise!", 3.5f, Reaction::Laugh, InOrder({bloom, swoon}));
  // The smoke is attached to the groom and stays hidden until the second rejection shows it.
  Object& burningTrousers = AddHiddenEffect(*rex.root, effect::Smoke(), {-0.2f, 0.55f, 0.15f}, 0.6f);
  event.reject2Bubble = liar.Lie("I have NEVER told a lie in my life!", 3.5f, Reaction::Gasp,
                                 InOrder({bloom, Showing(burningTrousers), Gesturing(ivy.animator, "Gasp")}));

  event.skipLevel = AddChoice(couple.scripts, "Liar, liar, pants on fire! 🔥",
                              {{"Send him home", Call(day.flow, &LevelManager::NextLevel), hue::kGreen, icon::Skip()}});
  // The timeline sits on the choice's own object, so the angry and nervous poses belong to the
  // moment that the last panel is up.
  auto& unmasked = event.skipLevel->Add<Timeline>();
  unmasked.Hold(*ivy.animator, "Angry", 0).Hold(*rex.animator, "Nervous", 0);
}

}  // namespace vow
