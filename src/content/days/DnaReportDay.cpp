/*
 * Builds the hall with a doubting groom and his bride, then wires both into a
 * BabyDNALevelController. The controller receives their animators, voices and spoken lines, and
 * the two answers of the choice call back into it. The laboratory is added last and gets the same
 * controller, so one object links the talk in the hall with the report.
 */
#include "content/cast/stories/DnaCouple.h"
#include "content/ceremony/StoryHall.h"
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/lab/DnaReport.h"
#include "game/minigames/investigation/dna/BabyDNALevelController.h"

namespace vow {

void DnaReportDay(Scene& scene) {
  using Dna = BabyDNALevelController;
  const Day day = BuildDay(scene);
  const StoryHall hall = BuildStoryHall(day, {cast::DoubtingGroom(), 30, {{{"Loyal"}, {"Suspicious", false}}}},
                                        {cast::SecretiveBride(), 27, {{{"Charming"}, {"Keeps secrets", false}}}});
  auto& dna = day.level.Add<Dna>();
  dna.couple = hall.couple;
  dna.walkPose = hall.set.spots.judging;
  dna.manAnim = hall.man.animator;
  dna.womanAnim = hall.woman.animator;
  dna.manSource = hall.man.source;
  dna.womanSource = hall.woman.source;
  dna.weddingMap = hall.root;
  dna.skipUI = day.skipButton;
  // Script fills the bubble and clip slots passed to it. The man's pairs are numbered apart from
  // the woman's, so his third pair belongs to the fourth line spoken.
  Script(hall.man, "Officiant, before I say \"I do\"... is our baby really mine? 🤔", Dna::kLineSeconds,
         dna.manBubble, dna.manClip1);
  Script(hall.man, "He has red hair. Nobody in my family has red hair!", Dna::kLineSeconds, dna.manBubble2,
         dna.manClip2);
  Script(hall.woman, "Of course he's yours, darling! Hee hee...", Dna::kLineSeconds, dna.womanBubble, dna.womanClip1);
  Script(hall.man, "Hmm. I had a DNA test done, just in case.", Dna::kLineSeconds, dna.manBubble3, dna.manClip3);
  Script(hall.man, "I can't bear to look. You read it for me!", Dna::kLineSeconds, dna.manBubble4, dna.manClip4);
  // The answers are bound to this controller instance, so it has to exist before the choice is
  // built.
  dna.narrativeUI1 = AddChoice(
      day.level, "What do you tell him?",
      {{"He looks like you!", Call(dna, &Dna::BabyLikeYou)}, {"Ask your wife", Call(dna, &Dna::GetWifeOpinion)}});
  AddDnaLab(day, dna);
}

}  // namespace vow
