/*
 * Stages a groom who has brought a toy as his bride, through twelve spoken lines, three choices
 * and three cut scenes, with an ordinary couple added after him. The bride is a regular figure,
 * shrunk, frozen and mounted on his hand, so the cut scenes can still move and turn her. Lines and
 * choices go into a WeddingZuvizUvud, whose methods answer the buttons. The cut scenes are
 * separate timelines, started by a line being shown or by a button.
 */
#include "content/cast/stories/ToyCouple.h"
#include "content/ceremony/CutScenes.h"
#include "content/ceremony/Hall.h"
#include "content/ceremony/ProgressDots.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/gestures/Doting.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/props/Novelties.h"
#include "game/ceremony/special/WeddingZuvizUvud.h"

namespace vow {
namespace {

using Wedding = WeddingZuvizUvud;

// Her resting place on the mount, and also the first and last key of the toss, so she comes back
// to exactly where she stood.
constexpr Vec3 kOnPlinth{0, 0.05f, 0};

/// Shrinks the bride to a toy, and stands her on the groom's hand.
Object& MakeToy(const Couple& couple) {
  Object& bride = *couple.woman.root;
  // An empty mount on the groom's grip, with the bride as its child. The wedding script is given
  // this mount while the cut scenes move the bride inside it, so the two movements add up instead
  // of overwriting each other.
  Object& toy = AddUprightGrip(couple.man, Side::Right).AddChild("toy", {0.07f, 0.03f, 0.03f});
  bride.SetParent(&toy);
  // Position, angles and scale are set after the change of parent because they are local: they
  // count from the mount, not from where she stood before.
  bride.SetLocalPosition(kOnPlinth);
  bride.SetLocalEuler({});
  bride.SetLocalScale(0.36f);
  bride.Get<Poser>().Freeze("Wave", 0.5f);
  couple.woman.shadow->Hide();
  // Hung from the bride, not from the mount, so the plinth shrinks to 0.36 with her and turns with
  // her in the toss.
  AddModel(bride, "toy plinth", props::ToyPlinth);

  couple.man.root->SetLocalPosition({-0.24f, 0, 0});
  // These overrides stay on until the toss clears them, when his hand is empty.
  couple.man.animator->SetOverrides(DotingGestures());
  return toy;
}

Object& AddToyCloseUp(Object& parent) {
  Object& camera = AddCloseUp(parent, 0);
  camera.SetPosition({-0.3f, 1.5f, -1.9f});
  camera.LookAt({-0.22f, 1.25f, -0.2f});
  return camera;
}

/// While he waits for her to speak, her voice box does.
Object& AddToyAnswer(const Couple& couple) {
  Timeline& answer = AddCutScene(couple.scripts, "toy's answer");
  const std::string words = "Please replace my batteries! 🔋";
  BubbleSpeaker toy = SpeakerOf(couple.woman);
  // The radius is set by hand because the figure now stands at 0.36 of its size.
  toy.radius = 0.12f;
  // The close-up and the remark both end at 2.5. The beep at 0.1 comes before the words at 0.4, so
  // it sounds like the voice box starting up.
  answer.clip.Show(AddToyCloseUp(couple.scripts), 0, 2.5f).At(0.1f, Sounding(sfx::Beep()));
  AddRemark(answer, 0.4f, 2.5f, {AddBubble(couple.scripts, toy, words), voice::Say(couple.woman.voice, words, 2)});
  return answer.GetObject();
}

/// To be shown with his line of approval.
Object& AddToyKiss(const Hall& hall, const Couple& couple) {
  Timeline& kiss = AddCutScene(couple.scripts, "toy kiss");
  // The close-up runs from 2 to 5.4 and so covers the whole turn: she swings to -70 degrees by
  // 2.6, holds until 4.7 and faces front again by 5.2. The kiss sounds at 2.7, just after she has
  // turned to him.
  kiss.clip.Show(AddCloseUp(couple.scripts, 0), 2, 5.4f)
      .Turn(*couple.woman.root, {{2, {}}, {2.6f, {0, -70, 0}}, {4.7f, {0, -70, 0}}, {5.2f, {}}})
      .Show(AddHiddenEffect(couple.root, effect::Hearts(), {0.1f, 1.5f, 0.3f}), 2.6f, 6)
      .At(2.7f, InOrder({Sounding(sfx::Kiss()), Reacting(hall.guests, Reaction::Gasp)}));
  return kiss.GetObject();
}

/// To be shown with his last line. She somersaults to `landing`, and he is sorry at once.
Object& AddToss(const Hall& hall, const Couple& couple, Object& landing) {
  // Seconds from the moment the scene is shown. The other times in the toss build on these two, so
  // the flight can be shifted by changing kLetGo alone.
  constexpr float kLetGo = 3, kLands = kLetGo + 1;
  Timeline& toss = AddCutScene(couple.scripts, "toss");
  const Ref<Animator> groom = couple.man.animator;
  const Action emptyHanded = [groom] { groom->SetOverrides(nullptr); };
  // She rises 0.75 by 3.5 and is down at 4, slowing on the way up and speeding up on the way down
  // as a thrown thing does. The turn of 720 degrees is two full somersaults and ends upright. This
  // clip moves her only up and down within her mount; the way across to `landing` is not part of
  // it. At 3.7, still in flight, he drops the doting pose and then cries.
  toss.clip
      .Move(*couple.woman.root,
            {{kLetGo, kOnPlinth}, {kLetGo + 0.5f, 0.75f * kUp, Ease::OutQuad}, {kLands, kOnPlinth, Ease::InQuad}})
      .Turn(*couple.woman.root, {{kLetGo, {}}, {kLands, {0, 0, 720}, Ease::Linear}})
      .Show(AddHiddenEffect(landing, effect::Stars(), 0.3f * kUp, 0.5f), kLands)
      .At(kLetGo, InOrder({Sounding(sfx::Whoosh()), Reacting(hall.guests, Reaction::Gasp)}))
      .At(kLetGo + 0.7f, InOrder({emptyHanded, Gesturing(groom, "Cry")}))
      .At(kLands, Sounding(sfx::Thud()));
  return toss.GetObject();
}

}  // namespace

void CollectorDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  const Couple couple =
      hall.AddCouple({.man = {cast::Collector(), 35, {{{"Devoted"}, {"Dusts daily"}}}},
                      .woman = {cast::StarPrincess(), 900, {{{"Made of plastic", false}, {"Needs batteries", false}}}},
                      .approve = false});
  hall.dots.MarkWithoutStamp(couple.controller);
  hall.AddCouple(cast::CoupleOf("Colette"));
  const Actor& norbert = couple.man;

  // Each line below pairs a length, a bubble and a clip of the same number. Keep the three in
  // step, or a line would be given the length or the slot of another.
  auto& wedding = couple.OnArrival<Wedding>();
  wedding.man = norbert.root;
  wedding.manAnim = norbert.animator;
  wedding.TalkerSource = norbert.source;
  wedding.rightTransform = hall.set.spots.rightExit;
  wedding.zuvizUvud = MakeToy(couple);
  // Has to be set before the toss is built at the end, which reads it to place the stars.
  wedding.zuvizuvudThrowPose = couple.scripts.AddChild("toy's landing", {0.58f, 0.91f, -1.5f});

  Script(norbert, "Meet my bride: Star Princess Zuzu!", WeddingZuvizUvud::kTalk1Seconds, wedding.manBubble1,
         wedding.clip1);
  // The close-up is tied to this line, so it needs no cue from the wedding script.
  ShowWith(Script(norbert, "She's one of a kind. Well, one of five thousand.", WeddingZuvizUvud::kTalk2Seconds,
                  wedding.manBubble2, wedding.clip2),
           AddToyCloseUp(couple.scripts));
  Script(norbert, "We've never had a single argument!", WeddingZuvizUvud::kTalk3Seconds, wedding.manBubble3,
         wedding.clip3);
  wedding.narrativeUI1 = AddChoice(couple.scripts, "The bride is rather quiet...",
                                   {{"Toys can't get married", Call(wedding, &Wedding::ZuvizUvudsCantMarry)},
                                    {"How did you two meet?", Call(wedding, &Wedding::HowDidYouMeet)}});

  Script(norbert, "But I took her out of the BOX for this!", WeddingZuvizUvud::kTalk4Seconds, wedding.manBubble4,
         wedding.clip4);
  Script(norbert, "Be brave, Zuzu. 😢", WeddingZuvizUvud::kTalk5Seconds, wedding.manBubble5, wedding.clip5);
  Script(norbert, "Our eyes met across aisle seven.", WeddingZuvizUvud::kTalk6Seconds, wedding.manBubble6,
         wedding.clip6);
  Script(norbert, "She was half price! 😍", WeddingZuvizUvud::kTalk7Seconds, wedding.manBubble7, wedding.clip7);
  // The first answer does two things in order: it tells the wedding script, then shows the toy's
  // reply, which runs on its own timeline beside the groom's talk.
  wedding.narrativeUI2 =
      AddChoice(couple.scripts, "She has not blinked once.",
                {{"Let me ask Zuzu", InOrder({Call(wedding, &Wedding::TalkMomiriChan), Showing(AddToyAnswer(couple))})},
                 {"This is a bit odd", Call(wedding, &Wedding::YouAreFreak)}});

  Script(norbert, "Hear that? It means \"I do\"!", WeddingZuvizUvud::kTalk8Seconds, wedding.manBubble8, wedding.clip8);
  Script(norbert, "Odd? She has twelve movable joints!", WeddingZuvizUvud::kTalk9Seconds, wedding.manBubble9,
         wedding.clip9);
  Script(norbert, "AND she glows in the dark! Do you?", WeddingZuvizUvud::kTalk10Seconds, wedding.manBubble10,
         wedding.clip10);
  wedding.narrativeUI3 = AddChoice(couple.scripts, "Marry a man to a toy?",
                                   {{"Refuse", Call(wedding, &Wedding::RejectMarriage), hue::kRed},
                                    {"Marry them", Call(wedding, &Wedding::ApproveMarriage), hue::kGreen}});

  // The kiss counts its seconds from the moment this line appears, so its turn at 2 begins two
  // seconds into the line's showing.
  WhenShown(Script(norbert, "Mint condition, forever!", WeddingZuvizUvud::kTalk11Seconds, wedding.manBubble11,
                   wedding.clip11),
            Showing(AddToyKiss(hall, couple)));
  WhenShown(Script(norbert, "Keep her!", WeddingZuvizUvud::kTalk12Seconds, wedding.manBubble12, wedding.clip12),
            Showing(AddToss(hall, couple, *wedding.zuvizuvudThrowPose)));
}

}  // namespace vow
