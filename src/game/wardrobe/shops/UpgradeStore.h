#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Text;

/// One category's panel in the upgrade store: two levels for money, the last for a video or a ticket. Its object
/// carries the AudioSource that every upgrade plays.
class ShopStoreController : public Behaviour {
 public:
  enum class SaveCategories { walls, lecterns, chairs };

  static constexpr int kTopLevel = 3;
  static constexpr int kFirstPrice = 500;

  SaveCategories saveCategories = SaveCategories::walls;
  Objects levels;  ///< The category's four looks, from plain to lavish.
  Ref<Text> priceTXT, levelTXT;
  Ref<Object> buyBTN, freeBTN;  ///< Shown at first.
  Ref<Object> rvBTN, fullBTN;   ///< Hidden at first.
  Ref<Object> earnMoney;        ///< Shown when the balance is short.

  int index = 0;
  int price = kFirstPrice;  ///< Of the next upgrade for money.

  void BuyBTN();
  /// For a ticket or a video; granted at the show.
  void RV();
  void RVFree();
  Routine Upgrade();
  /// The tutorial's upgrade.
  void Free();
  void UpgradeWithoutRV() { Free(); }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Raise();
  void Save() const;
};

/// Shows the hall at its saved levels.
class ShopStoreSave : public Behaviour {
 public:
  Objects walls, lecterns, chairs;  ///< In level order.

  void Load();

 private:
  void OnEnable() override { Load(); }
};

/// Holds back a screen's play button until the store's free upgrade has been taken.
class ZuvizuvudHallTutorialSave : public Behaviour {
 public:
  Ref<Object> playBTN, tutorial;  ///< Each is optional.

 private:
  void OnStart() override;
};

bool IsUpgradeTutorialPlayed();

}  // namespace vow
