/*
 * Stages the wedding of an alien and his entranced bride: the couple float down from a saucer's
 * beam, then talk their way through two choices to a hypnosis that closes the day. The functions
 * above AlienDay build the saucer and the trance; AlienDay hands bubbles, clips and choices to the
 * WeddingAlienController, whose methods the answers call. Cameras, gestures and the trance are
 * hung on the bubbles being shown, so they follow whichever line is spoken. Either of Bob's last
 * two lines sets off the same trance.
 */
#include "content/cast/stories/AlienCouple.h"
#include "content/ceremony/StoryHall.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/props/Space.h"
#include "engine/haptics/Haptics.h"
#include "game/ceremony/special/WeddingAlienController.h"

namespace vow {
namespace {

// The trance counts from the moment a last line is shown, so both of those lines have to last this
// long for the spiral to begin as the words end.
constexpr float kLastLineSeconds = WeddingAlienController::kAlien5Seconds;

/// Hovers over the aisle. Returns its beam.
Object& ParkSaucer(const StoryHall& hall) {
  constexpr float kHeight = 2.35f;
  // Takes the couple's place on the floor, so it must run before they are lifted into the beam.
  Object& berth = hall.set.root->AddChild("saucer's berth", hall.couple.Position());
  Object& saucer = AddModel(berth, "flying saucer", props::FlyingSaucer);
  // The loop ends half a turn round and starts again from zero, which goes unseen as long as the
  // saucer looks the same from opposite sides.
  berth.Add<Animator>()
      .Add("Idle")
      .Move(saucer, {{0, {0, kHeight, 0}}, {1.5f, {0, kHeight + 0.1f, 0}}, {3, {0, kHeight, 0}}})
      .Turn(saucer, {{0, {}}, {3, {0, 180, 0}, Ease::Linear}})
      .Loop();
  // Under the berth and not the saucer, so the beam neither bobs nor turns, and can be narrowed
  // and hidden by itself.
  return AddScenery(berth, "tractor beam", [] { return props::TractorBeam(kHeight); });
}

/// With a clear middle, for a face to stare through.
Bitmap PaintSpiral() {
  return PaintBitmap({512, 512}, [](Vec2 uv) {
    const Vec2 point = uv - 0.5f;
    const float radius = glm::length(point);
    // Doubling the angle gives two arms, and the jump where atan2 wraps comes to two whole waves,
    // so no seam shows. Along a radius the colours repeat every 2π / 75, about 0.084 of the
    // picture's width.
    const float band = SmoothStep(-0.15f, 0.15f, std::sin(2 * std::atan2(point.y, point.x) + 75 * radius));
    // Clear up to a radius of 0.07, full from 0.2 to 0.46 and clear again at 0.5, so the square's
    // edges and corners never show as it turns.
    const float cover = SmoothStep(0.07f, 0.2f, radius) * (1 - SmoothStep(0.46f, 0.5f, radius));
    return Lerp(Color(0x7A3CE0), Color(0x9CFF7A), band).WithAlpha(0.8f * cover);
  });
}

/// To be shown with the alien's last line.
Object& AddHypnosis(const Day& day, const StoryHall& hall) {
  constexpr float kFrom = kLastLineSeconds, kTo = kFrom + 5;
  Timeline& hypnosis = AddCutScene(day.level, "hypnosis");
  Object& screen = AddScreen(hypnosis.GetObject(), "trance");
  Object& spiral =
      AddImage(screen, "spiral", Texture("hypnotic spiral", PaintSpiral), AtCentre(30, 100, Vec2(3200))).GetObject();
  // The close-up comes half a second before the line ends, and the spiral as it ends. It grows for
  // two seconds and turns 600 degrees in five, or 120 a second, with the caption a second and a
  // half in.
  hypnosis.clip.Show(AddCloseUp(day.level, kGroomX), kFrom - 0.5f)
      .Show(spiral, kFrom)
      .Scale(spiral, {{kFrom, Vec3(0.1f)}, {kFrom + 2, Vec3(1)}})
      .Turn(spiral, {{kFrom, {}}, {kTo, {0, 0, 600}, Ease::Linear}})
      .Show(AddTitle(screen, "So... very... sleepy... 😴", AtBottom(0, 380)).GetObject(), kFrom + 1.5f);
  for (const Ref<Animator>& guest : hall.guests.animators) hypnosis.Hold(*guest, "Dizzy", kFrom + 0.3f);
  return hypnosis.GetObject();
}

}  // namespace

void AlienDay(Scene& scene) {
  using Wedding = WeddingAlienController;
  const Day day = BuildDay(scene);
  const StoryHall hall = BuildStoryHall(day, {cast::AlienGroom(), 412, {{{"Breathes air"}, {"Three hearts"}}}},
                                        {cast::EntrancedBride(), 27, {{{"Loves Bob"}, {"Must love Bob", false}}}});
  const Actor &bob = hall.man, &luna = hall.woman;
  Object& onBob = AddCloseUp(day.level, kGroomX);
  AddEffect(*luna.root, effect::Sparkles().Tinted(0x9CFF7A), {0, 1.6f, 0}, 0.7f);

  // They hang in the beam until the day begins.
  Object& beam = ParkSaucer(hall);
  // The floor is read before the lift, since the landing must bring them back to it. They hang
  // 0.35 metres above.
  const Vec3 floor = hall.couple.Position(), aloft = floor + 0.35f * kUp;
  hall.couple.SetPosition(aloft);
  auto& landing = day.level.AddChild("landing").Add<Timeline>();
  // They touch down at 1.4 seconds, while the beam is already closing. It keeps its height and
  // narrows to a hundredth of its width by 1.7, when it is hidden.
  landing.clip.Move(hall.couple, {{0, aloft}, {1.4f, floor}})
      .At(0.1f, InOrder({Sounding(sfx::Zap()), Reacting(hall.guests, Reaction::Gasp)}))
      .Scale(beam, {{1.3f, Vec3(1)}, {1.7f, {0.01f, 1, 0.01f}}})
      .At(1.7f, Hiding(beam));

  day.level.Add<HapticSource>(haptic::kRumble);
  auto& wedding = day.level.Add<Wedding>();
  wedding.couple = hall.couple;
  wedding.walkPose = hall.set.spots.judging;
  wedding.alienAnim = bob.animator;
  wedding.TalkerSource = bob.source;
  wedding.womanAnim = luna.animator;
  wedding.womanSource = luna.source;
  wedding.hypnoSource = day.level.Add<AudioSource>(sfx::AlienWarble());

  ShowWith(Script(bob, "Greetings! I am Bob, a normal human. I enjoy having bones.",
                  WeddingAlienController::kAlien1Seconds, wedding.alienBubble, wedding.clip1),
           onBob);
  // Her dizziness hangs on his bubble, so it starts just as he claims that she agreed.
  WhenShown(Script(bob, "Please attach me to this Earthling. She totally agreed.",
                   WeddingAlienController::kAlien2Seconds, wedding.alienBubble2, wedding.clip2),
            Gesturing(luna.animator, "Dizzy"));
  wedding.narrativeUI1 = AddChoice(day.level, "Hmm...",
                                   {{"You hypnotized her!", Call(wedding, &Wedding::HypnotizedHer)},
                                    {"You're an alien!", Call(wedding, &Wedding::YouAreAlien)}});

  Script(bob, "Nonsense! Her eyes always spin like that! 🌀", WeddingAlienController::kDenialSeconds,
         wedding.alienBubble3, wedding.clip3);
  // Shares the close-up of Bob with his greeting; one camera serves both lines.
  ShowWith(Script(bob, "How dare you! Observe my human moustache!", WeddingAlienController::kDenialSeconds,
                  wedding.alienBubble4, wedding.clip4),
           onBob);
  wedding.narrativeUI2 = AddChoice(day.level, "His antennae are twitching...",
                                   {{"Let me talk to her", Call(wedding, &Wedding::TalkHer)},
                                    {"No wedding for you", Call(wedding, &Wedding::RejectMarriage)}});

  ShowWith(Script(luna, "I. Love. Bob. His planet has three lovely suns.", WeddingAlienController::kWomanSeconds,
                  wedding.womanBubble, wedding.womanClip),
           AddCloseUp(day.level, -kGroomX));
  // Built once and shown by either line below. A second copy would need its own camera, screen and
  // hold on the guests.
  const Action hypnotize = Showing(AddHypnosis(day, hall));
  WhenShown(Script(bob, "Now you know too much. Look into my eyes!", WeddingAlienController::kAlien5Seconds,
                   wedding.alienBubble5, wedding.clip5),
            hypnotize);
  // Timed by the same constant that starts the spiral; giving this line a length of its own would
  // let the trance cut in early or late.
  WhenShown(Script(bob, "Then you will marry us in SPACE. Look into my eyes!", kLastLineSeconds, wedding.alienBubble6,
                   wedding.clip6),
            hypnotize);
}

}  // namespace vow
