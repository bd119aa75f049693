/*
 * Sets up a day on which a doubting bride speaks to the officiant in the hall before her groom
 * faces the lie detector. The hall couple and the detector use the same two cast entries, so the
 * same pair appears in both places. The detector hangs under an object that starts hidden, and the
 * intro is handed both that object and the hall as its two maps. The bride does all the talking in
 * the intro, so its animator and audio source are hers.
 */
#include "content/cast/stories/DetectorCouple.h"
#include "content/ceremony/StoryHall.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "content/sets/detector/LieDetector.h"
#include "game/ceremony/TalkScripts.h"
#include "game/core/flow/GameManager.h"
#include "game/minigames/investigation/lie_detector/LieMeter.h"

namespace vow {

void LieDetectorDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Suspense()});
  const StoryHall hall = BuildStoryHall(day, {cast::SwearingGroom(), 38, {{{"Never lies"}, {"Loves pizza"}}}},
                                        {cast::DoubtingBride(), 35, {{{"Sharp eyes"}, {"Trusts nobody", false}}}});

  Object& minigame = day.level.AddChild("lie detector");
  minigame.Hide();
  // The flag beside each statement says whether it is true: the snoring claim is the one lie, and
  // the other two hold, which is what the verdict and the plea refer to.
  const LieMeter& meter = AddLieDetector(minigame, {.man = cast::SwearingGroom(),
                                                    .woman = cast::DoubtingBride(),
                                                    .statements = {{{"I never, ever snore. 😇", false},
                                                                    {"I read all your poems. Twice!", true},
                                                                    {"I love you more than pizza. 🍕", true}}},
                                                    .verdict = "The machine says his love is true!",
                                                    .marry = "Marry them",
                                                    .leave = "Call it off",
                                                    .joy = "More than pizza! Oh, Duncan! 💕",
                                                    .plea = "But it was TRUE! Even the pizza!"});

  // The last answer's stamp would still be shrinking over the final choice as it comes up.
  WhenShown(*meter.narrattiveButtons, [&game = day.game] {
    // This runs when the final buttons appear, long after the local day has gone, so the capture
    // binds to the game object itself and the two stamps are looked up only then.
    for (const Ref<Object>& stamp : {game.trueDecisionEffect, game.falseDecisionEffect}) stamp->Hide();
  });

  Object& talk = day.level.AddChild("intro");
  auto& intro = talk.Add<GeneralFirstTalk>();
  intro.talker = hall.couple;
  intro.walkPose = hall.set.spots.judging;
  intro.talkerAnim = hall.woman.animator;
  intro.otherWalker = hall.man.animator;
  intro.weddingMap = hall.root;
  intro.minigameMap = minigame;
  intro.TalkerSource = hall.woman.source;
  Script(hall.woman, "Duncan swears he has never told me a lie. Not one! 🤨", intro.Talk1Time, intro.Bubble,
         intro.clip1);
  Script(hall.woman, "So before I say yes... he goes on the lie detector!", intro.Talk2Time, intro.Bubble2,
         intro.clip2);

  // Comes last because it needs the hall, the talk and the minigame to exist already.
  day.AllowDirectPlay(minigame, {hall.root, talk});
}

}  // namespace vow
