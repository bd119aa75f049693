#pragma once

namespace vow {

class Scene;

// The scenes, one file each.

void Loader(Scene& scene);
void LoveMeterDay(Scene& scene);
void TiedToAChairDay(Scene& scene);
void ArrivalDay(Scene& scene);
void TwoCouplesDay(Scene& scene);
void LakesideWalkDay(Scene& scene);
void FirstWeddingDay(Scene& scene);
void ThreeCouplesDay(Scene& scene);
void DressDay(Scene& scene);
void VampireDay(Scene& scene);
void WantedManDay(Scene& scene);
void ShowYourCardDay(Scene& scene);
void BribeDay(Scene& scene);
void MafiaDay(Scene& scene);
void ShadyGroomDay(Scene& scene);
void AlienDay(Scene& scene);
void PoorManDay(Scene& scene);
void SuperGroomDay(Scene& scene);
void PhotoDay(Scene& scene);
void CollectorDay(Scene& scene);
void LiarDay(Scene& scene);
void SkinShop(Scene& scene);
void HallShop(Scene& scene);
/// For every day that has no level of its own.
void OrdinaryDay(Scene& scene);

}  // namespace vow
