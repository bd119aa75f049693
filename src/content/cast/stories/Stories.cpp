/*
 * Gathers the people of the stories into one flat list of Person. Most builders return a Person
 * directly and go straight into the vector; the others wrap theirs in a Partner, a CoupleProfile
 * or a Suitor, and the loops afterwards take out the person alone. Ages, traits, verdicts and
 * dialogue stay behind. The list is kept by hand, so a new person needs an entry here and the
 * header that declares the builder.
 */
#include "content/cast/stories/Stories.h"
#include "content/cast/stories/AlienCouple.h"
#include "content/cast/stories/Attendants.h"
#include "content/cast/stories/BabyParents.h"
#include "content/cast/stories/BeardedCouple.h"
#include "content/cast/stories/BouquetParty.h"
#include "content/cast/stories/BribingCouple.h"
#include "content/cast/stories/CakeThief.h"
#include "content/cast/stories/CarGroom.h"
#include "content/cast/stories/Cupid.h"
#include "content/cast/stories/Dancers.h"
#include "content/cast/stories/DetectorCouple.h"
#include "content/cast/stories/DnaCouple.h"
#include "content/cast/stories/DollCouple.h"
#include "content/cast/stories/DressBride.h"
#include "content/cast/stories/ForgedCard.h"
#include "content/cast/stories/InkedCouple.h"
#include "content/cast/stories/LostRing.h"
#include "content/cast/stories/LoveLab.h"
#include "content/cast/stories/LoveTriangle.h"
#include "content/cast/stories/LyingCouple.h"
#include "content/cast/stories/MafiaFolk.h"
#include "content/cast/stories/MaskedCouple.h"
#include "content/cast/stories/NervousBride.h"
#include "content/cast/stories/PhotoCouple.h"
#include "content/cast/stories/PoorCouple.h"
#include "content/cast/stories/QuizCouple.h"
#include "content/cast/stories/Robbery.h"
#include "content/cast/stories/RooftopAliens.h"
#include "content/cast/stories/RunawayBride.h"
#include "content/cast/stories/ShadyCouple.h"
#include "content/cast/stories/SpaceGuards.h"
#include "content/cast/stories/SpellCouple.h"
#include "content/cast/stories/StarCouples.h"
#include "content/cast/stories/Suitors.h"
#include "content/cast/stories/SuperCouple.h"
#include "content/cast/stories/Sweethearts.h"
#include "content/cast/stories/ToyCouple.h"
#include "content/cast/stories/Trail.h"
#include "content/cast/stories/TwoBrides.h"
#include "content/cast/stories/Vampires.h"

namespace vow::cast {

// Each call builds a new vector that the caller owns and may change freely. Names are not unique
// in it: Tiny, Charlie and Basil each appear in two looks, and Leo and Felix are each shared by
// two different people. Code that looks someone up by name has to allow for that.
std::vector<Person> StoryPeople() {
  // These are the 84 people whose builders return a Person. Henchman and AlienGuard take a number,
  // so each of their two variants has its own entry. The order here is the order of the result,
  // with the unwrapped people following after.
  std::vector<Person> people{Scientist(),
                             Sterling(),
                             Jewel(),
                             FlowerGirl(),
                             PageBoy(),
                             CakeThief(),
                             BrideWithoutDress(),
                             Florist(),
                             Henchman(0),
                             Henchman(1),
                             SleepyGuard(),
                             Inspector(),
                             Granny(),
                             SuperGroom(),
                             RescuedBride(),
                             CheatingGroom(),
                             CheatedBride(),
                             Baker(),
                             ShadyGroom(),
                             ShadyBride(),
                             Collector(),
                             StarPrincess(),
                             AlienGroom(),
                             EntrancedBride(),
                             PoorGroom(),
                             PoorBride(),
                             LuckyGroom(),
                             SpellBride(),
                             BewitchedGroom(),
                             HandsomeGroom(),
                             LyingGroom(),
                             TrustingBride(),
                             Dithering(),
                             Sweetheart(),
                             Glamour(),
                             RinglessBride(),
                             Greedy(),
                             TrueBride(),
                             CakeBride(),
                             DollLover(),
                             Doll(),
                             SwearingGroom(),
                             DoubtingBride(),
                             NervousBride(),
                             QuizGroom(),
                             QuizBride(),
                             BestFriend(),
                             FreckledFather(),
                             FreckledMother(),
                             FreckledBaby(),
                             CurlyBaby(),
                             CoolBaby(),
                             NervousDancer(),
                             TossingBride(),
                             BouquetFriend(),
                             KeenUncle(),
                             FourTimesBride(),
                             CarGroom(),
                             WearyCupid(),
                             AlienBoss(),
                             AlienGuard(0),
                             AlienGuard(1),
                             RunawayBride(),
                             FormerBoyfriend(),
                             Friend(),
                             Leo(),
                             Libra(),
                             Scorpio(),
                             Aries(),
                             Taurus(),
                             Cancer(),
                             Gemini(),
                             Capricorn(),
                             BeardedGroom(),
                             WorriedBride(),
                             StrayingGroom(),
                             OtherWoman(),
                             DoubtingGroom(),
                             SecretiveBride(),
                             RobbedBride(),
                             WindowCleaner(),
                             PianoTuner(),
                             RobbedGranny(),
                             CatBurglar()};
  // The braced list keeps both partners alive until the loop ends, so the reference stays valid
  // while the person is copied out.
  for (const Partner& partner : {PhotoGroom(), PhotoBride()}) people.push_back(partner.person);
  // Eight profiles give sixteen people. A builder that returns a whole CoupleProfile belongs in
  // this list, since the vector above takes Person values only.
  for (const CoupleProfile& couple : {WantedCouple(), MaskedCouple(), DressCouple(), Vampires(), ForgerCouple(),
                                      BribingCouple(), InkedCouple(), BeardedCouple()}) {
    // The man goes in before the woman, so the two halves of a couple sit side by side in the
    // result.
    people.push_back(couple.man.person);
    people.push_back(couple.woman.person);
  }
  // Suitors returns a reference to a shared constant list, so the persons are copied and the list
  // itself is left untouched.
  for (const Suitor& suitor : Suitors()) people.push_back(suitor.person);
  // The total is 84 + 2 + 16 + 5 = 107 people.
  return people;
}

}  // namespace vow::cast
