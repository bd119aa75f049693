/*
 * Maps scene indices to the functions that build them. kOwnScenes is the one table behind it:
 * TheBuildList lays its rows over a list of ordinary days, while HasOwnScene and OrdinaryDays ask
 * it which indices are taken. A new row therefore turns an ordinary day into a scene of its own
 * for all three.
 */
#include "content/BuildList.h"

#include "content/days/Days.h"
#include "game/core/flow/LevelRoute.h"

namespace vow {
namespace {

// A row is placed by its index, not by its position in the table. The index must be at least 0 and
// below kSceneCount, and used once: of two rows with the same index, TheBuildList would keep the
// later.
struct OwnScene {
  int index;
  const char* name;
  void (*build)(Scene&);
};

// clang-format off
constexpr OwnScene kOwnScenes[] = {
    {0, "loader", Loader},
    {1, "arrival and name", ArrivalDay},
    {2, "first wedding", FirstWeddingDay},
    {3, "two couples", TwoCouplesDay},
    {4, "love meter", LoveMeterDay},
    {5, "lakeside walk", LakesideWalkDay},
    {6, "the wanted man", WantedManDay},
    {7, "three couples", ThreeCouplesDay},
    {8, "the dress", DressDay},
    {9, "vampires", VampireDay},
    {10, "mafia wedding", MafiaDay},
    {11, "tied to a chair", TiedToAChairDay},
    {12, "show your card", ShowYourCardDay},
    {13, "love gun", LoveGunDay},
    {14, "the invitation", InvitationDay},
    {15, "a super groom", SuperGroomDay},
    {16, "rooftop fight", RooftopFightDay},
    {17, "the lie detector", LieDetectorDay},
    {18, "the bribe", BribeDay},
    {19, "walk: a shave", ShaveDay},
    {20, "the lost ring", LostRingDay},
    {21, "under a spell", UnderASpellDay},
    {22, "bouquet toss", BouquetDay},
    {23, "the photo", PhotoDay},
    {24, "on his trail", OnHisTrailDay},
    {25, "the envelope", EnvelopeDay},
    {26, "guest list", GuestListDay},
    {27, "a shady groom", ShadyGroomDay},
    {28, "the robbery", RobberyDay},
    {29, "two brides", TwoBridesDay},
    {30, "the wedding car", WeddingCarDay},
    {31, "he loves a figure", CollectorDay},
    {32, "the doll", DollDay},
    {33, "make a groom", MakeAGroomDay},
    {34, "the made man's wedding", MadeMansWeddingDay},
    {35, "walk: the tattoo", TattooDay},
    {36, "whose baby", WhoseBabyDay},
    {37, "alien wedding", AlienDay},
    {38, "spaceship escape", SpaceshipEscapeDay},
    {39, "dating", DatingScene},
    {40, "horoscopes", HoroscopeDay},
    {41, "restaurant shift", RestaurantShiftDay},
    {42, "the poor man", PoorManDay},
    {43, "the gift box", GiftBoxDay},
    {44, "the answer board", AnswerBoardDay},
    {45, "the liar", LiarDay},
    {46, "love arrows", LoveArrowsDay},
    {47, "the DNA report", DnaReportDay},
    {48, "runaway bride", RunawayBrideDay},
    {49, "cards at the door", CardsAtTheDoorDay},
    {50, "the couple quiz", CoupleQuizDay},
    {51, "the second robbery", SecondRobberyDay},
    {52, "first dance", FirstDanceDay},
    {53, "walk: the witch", WitchWalkDay},
    {54, "fight your way out", FightYourWayOutDay},
    {55, "wedding photos", WeddingPhotosDay},
    {56, "a walk with a friend", WalkWithAFriendDay},
    {57, "skin shop", SkinShop},
    {58, "hall shop", HallShop},
};
// clang-format on

}  // namespace

// True as well for rows that are not days, such as 0, the loader, and 57, the skin shop. An index
// that no row has, a negative one included, gives false.
bool HasOwnScene(int index) {
  return std::any_of(std::begin(kOwnScenes), std::end(kOwnScenes),
                     [&](const OwnScene& own) { return own.index == index; });
}

// Every slot starts as an ordinary day, so an index without a row still has something to build.
// The rows run from 0 to 58 without a gap, so 59 would be the first to stay ordinary.
BuildList TheBuildList() {
  BuildList scenes(kSceneCount, {"ordinary day", OrdinaryDay});
  for (const OwnScene& own : kOwnScenes) scenes[own.index] = {own.name, own.build};
  return scenes;
}

std::vector<int> OrdinaryDays() {
  std::vector<int> days;
  for (int scene = 0; scene < kSceneCount; ++scene) {
    // Scene 1 has a row and is left out; a scene without one still has to pass IsLevel. Counting
    // upwards keeps the result in ascending order.
    if (IsLevel(scene, kSceneCount) && !HasOwnScene(scene)) days.push_back(scene);
  }
  return days;
}

}  // namespace vow
