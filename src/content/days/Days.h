/*
 * Declares one free function per scene, all with the same shape: each takes the Scene to fill and
 * returns nothing. A caller can therefore hold any of them behind one plain function pointer. The
 * functions share no state here, so whatever one of them builds has to hang from the scene it was
 * given.
 */
#pragma once

namespace vow {

// A forward declaration is enough, because the functions take the scene by reference. A source
// that calls into the scene, as HallShop does with scene.Root(), needs the full type from its
// other includes.
class Scene;

// The scenes, one file each, in the order of the build list.

void Loader(Scene& scene);
// Each definition must match its declaration exactly: one with other parameters would compile as a
// separate overload, and callers of the declared name would then fail to link.
void ArrivalDay(Scene& scene);
void FirstWeddingDay(Scene& scene);
void TwoCouplesDay(Scene& scene);
void LoveMeterDay(Scene& scene);
void LakesideWalkDay(Scene& scene);
void WantedManDay(Scene& scene);
void ThreeCouplesDay(Scene& scene);
void DressDay(Scene& scene);
void VampireDay(Scene& scene);
void MafiaDay(Scene& scene);
void TiedToAChairDay(Scene& scene);
void ShowYourCardDay(Scene& scene);
void LoveGunDay(Scene& scene);
void InvitationDay(Scene& scene);
void SuperGroomDay(Scene& scene);
void RooftopFightDay(Scene& scene);
void LieDetectorDay(Scene& scene);
void BribeDay(Scene& scene);
void LostRingDay(Scene& scene);
void PhotoDay(Scene& scene);
void GuestListDay(Scene& scene);
void EnvelopeDay(Scene& scene);
void ShadyGroomDay(Scene& scene);
void CollectorDay(Scene& scene);
void TwoBridesDay(Scene& scene);
void DollDay(Scene& scene);
void HoroscopeDay(Scene& scene);
void OnHisTrailDay(Scene& scene);
void WhoseBabyDay(Scene& scene);
void DnaReportDay(Scene& scene);
void AlienDay(Scene& scene);
void WeddingPhotosDay(Scene& scene);
void WalkWithAFriendDay(Scene& scene);
void SpaceshipEscapeDay(Scene& scene);
void RunawayBrideDay(Scene& scene);
void UnderASpellDay(Scene& scene);
void FightYourWayOutDay(Scene& scene);
void PoorManDay(Scene& scene);
void GiftBoxDay(Scene& scene);
void AnswerBoardDay(Scene& scene);
void CoupleQuizDay(Scene& scene);
void LiarDay(Scene& scene);
void BouquetDay(Scene& scene);
void LoveArrowsDay(Scene& scene);
void WeddingCarDay(Scene& scene);
void FirstDanceDay(Scene& scene);
void MakeAGroomDay(Scene& scene);
void MadeMansWeddingDay(Scene& scene);
void TattooDay(Scene& scene);
void ShaveDay(Scene& scene);
void WitchWalkDay(Scene& scene);
void CardsAtTheDoorDay(Scene& scene);
void RobberyDay(Scene& scene);
void SecondRobberyDay(Scene& scene);
void RestaurantShiftDay(Scene& scene);
/// The heroine's day off, between the days.
void DatingScene(Scene& scene);
void SkinShop(Scene& scene);
void HallShop(Scene& scene);

/// For every day that has no level of its own.
void OrdinaryDay(Scene& scene);

}  // namespace vow
