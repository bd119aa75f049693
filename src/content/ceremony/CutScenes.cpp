/*
 * Composes cut-scenes as timelines whose times all count in seconds from the timeline's start.
 * AddApprovalCutScene hooks an empty timeline to the couple's event, and the other functions lay
 * shots, lines and gestures on it. The pieces do not follow one another by themselves: the caller
 * works out each boundary and passes it to both neighbours, as AddVows does with the turns of the
 * two speakers.
 */
#include "content/ceremony/CutScenes.h"

#include "content/ceremony/HallRoom.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "engine/camera/VirtualCamera.h"

namespace vow {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kKissSeconds = 4.5f;

}  // namespace

Timeline& AddApprovalCutScene(const Couple& couple, float seconds, CutSceneEnd end) {
  Timeline& timeline = AddCutScene(couple.scripts, "cut-scene");
  timeline.clip.Lasts(seconds);

  CoupleEvent& event = couple.event;
  event.haveTimeline = true;
  event.timeline = timeline.GetObject();
  event.TimelineTimer = seconds;
  // Signal sets this flag and puts a call on the clip; Timer clears it and adds no call, which
  // leaves the timer above to end the scene.
  event.firsCouple = end == CutSceneEnd::Signal;
  if (event.firsCouple) {
    // A scene of 10 s signals at 9.5 s, so that its last half second is left for the closing fade.
    timeline.clip.At(seconds - kFadeSeconds, Call(event, &CoupleEvent::FirstCoupleFinishTimeline, Ref(timeline)));
  }
  return timeline;
}

void AddShot(Timeline& timeline, float from, float to, const Dolly& dolly) {
  Object& stage = timeline.GetObject();
  VirtualCamera& camera = AddVirtualCamera(stage, "shot", dolly.from, dolly.target, dolly.fieldOfView);
  camera.lookAt = stage.AddChild("subject", dolly.target);
  // No blend from the camera before it, which makes the change a cut.
  camera.blendIn = 0;
  Object& object = camera.GetObject();
  // A shot that starts at 0 is live as soon as the timeline's object is shown; a later one stays
  // hidden until the clip shows it.
  object.SetActive(from <= 0);
  // It stays shown under the later shots, so that the hall's camera is never live between two.
  timeline.clip.Show(object, from).Move(object, {{from, dolly.from}, {to, dolly.to}});
}

void AddRemark(Timeline& timeline, float from, float to, const Line& line) {
  timeline.clip.Show(*line.bubble, from, to).At(from, Sounding(line.clip));
}

void AddLine(Timeline& timeline, float from, float to, const Actor& speaker, const std::string& text,
             const std::string& gesture) {
  // The line is fitted to 0.3 s less than the span, so a span from 0.5 to 3.5 s asks for 2.7 s.
  // The span has to be longer than that margin.
  const Line line = speaker.Say(text, to - from - 0.3f);
  // The callback runs long after this function has returned, so it keeps its own copies of the
  // line and the source. Stopping the source at both ends cuts off whatever the speaker was still
  // saying and keeps this voice from outlasting its bubble.
  timeline.Hold(*speaker.animator, gesture, from, to).During(from, to, [line, source = speaker.source](bool on) {
    if (!line.bubble || !source) return;
    line.bubble->SetActive(on);
    source->Stop();
    if (on) source->PlayOneShot(line.clip);
  });
}

void AddVow(Timeline& timeline, float from, float to, const Couple& couple, Who who, const std::string& text) {
  const bool his = who == Who::Man;
  // Multiplying by this mirrors the shot across the aisle: an x of 0.6 stays for him and becomes
  // -0.6 for her, while y and z do not change.
  const Vec3 side(his ? 1 : -1, 1, 1);
  AddShot(timeline, from, to,
          {side * Vec3(0.6f, 1.7f, -2.5f), side * Vec3(0.9f, 1.65f, -2.3f), side * Vec3(0.05f, 1.38f, 0), 60});
  // A vow that opens the scene waits for the fade: from = 0 starts the words at 0.5 s, though the
  // shot itself starts at 0. A later vow starts with its shot.
  const float start = std::max(from, kFadeSeconds);
  AddLine(timeline, start, to, couple.BubbleSpeaker(who), text, "HappyTalk");
  timeline.Hold(*(his ? couple.woman : couple.man).animator, his ? "Love" : "Shy", start, to);
}

void AddKiss(Timeline& timeline, float from, const Couple& couple) {
  AddShot(timeline, from, from + kKissSeconds, {{-0.9f, 1.7f, -1.95f}, {0.8f, 1.8f, -2.05f}, {0, 1.35f, 0}, 72});
  timeline.Trigger(*couple.woman.animator, "Kiss", from + 0.1f).Trigger(*couple.man.animator, "Kiss", from + 0.1f);
  timeline.clip.At(from + 0.8f, Call(*couple.woman.source, &AudioSource::PlayOneShot, sfx::Kiss(), 1.f));
}

Timeline& AddFirstDance(const HallRoom& room, const Couple& couple) {
  constexpr float kSeconds = 6.5f;
  constexpr float kCloseUp = 3;
  Timeline& timeline = AddApprovalCutScene(couple, kSeconds, CutSceneEnd::Timer);
  Object& stage = timeline.GetObject();
  AddShot(timeline, 0, kCloseUp, {{-1.7f, 2.9f, -3.6f}, {-0.3f, 2.2f, -3.3f}, {0, 1.1f, 0}, 58});
  AddShot(timeline, kCloseUp, kSeconds, {{1.1f, 1.8f, -1.95f}, {0.1f, 1.8f, -2.05f}, {0, 1.3f, 0}, 76});
  timeline.Hold(*couple.man.animator, "Dance", 0).Hold(*couple.woman.animator, "Dance", 0);
  AddEffect(stage, effect::ConfettiRain(), {0, 3, 0});
  AddEffect(stage, effect::Hearts(), {0, 1.7f, 0});
  SoundOnShow(stage, sfx::Applause());
  // The second cheer falls on the cut to the close-up.
  for (const float time : {0.3f, kCloseUp}) {
    timeline.clip.At(time, Call(room.guests, &Guests::React, Reaction::Cheer, 0.f));
  }
  return timeline;
}

Timeline& AddVows(const Couple& couple, const std::string& his, const std::string& hers) {
  // The added half second makes up for the late start that AddVow gives the first speaker, so his
  // words keep their full reading time. With readings of 3 s and 4 s, her turn comes at 3.5 s, the
  // kiss at 7.5 s and the end at 12 s.
  const float herTurn = kFadeSeconds + ReadingSeconds(his);
  const float kiss = herTurn + ReadingSeconds(hers);
  Timeline& timeline = AddApprovalCutScene(couple, kiss + kKissSeconds, CutSceneEnd::Signal);
  AddVow(timeline, 0, herTurn, couple, Who::Man, his);
  AddVow(timeline, herTurn, kiss, couple, Who::Woman, hers);
  AddKiss(timeline, kiss, couple);
  return timeline;
}

}  // namespace vow
