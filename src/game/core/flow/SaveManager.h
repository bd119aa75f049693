/*
 * Wraps the preference store in named getters and setters, so that callers need not spell the
 * keys. Apart from the interstitial time nothing is held in the object: a getter reads the store
 * at each call and a setter writes straight to it. Values are stored as they come, with no range
 * check, and the inline setters do not flush. Ownership of shop items goes through one pair of
 * helpers, which append the item's number to a prefix.
 */
#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/storage/Preferences.h"

namespace vow {

/// Typed access to the saved progress, settings and shop choices. A value that was never saved reads as 0.
class SaveManager : public Behaviour {
 public:
  // Empty until OnCreate has run; the SaveManager created last is the one found here.
  static inline Ref<SaveManager> instance;

  // Starts at 0 in each new object and is not filled from the store, so GetLastInterstitialTime is
  // the one to ask for a time saved earlier.
  float lastInterstitialTime = 0;

  int GetDay() const { return Prefs().GetInt("Day"); }
  void SetDay(int day) { Prefs().SetInt("Day", day); }
  int GetCurrentLevel() const { return Prefs().GetInt("CurrentLevel"); }
  // A new save gives level 0, which is the loader's scene and no level; RouteToSaved lifts it to
  // kFirstLevel.
  void SetCurrentLevel(int level) { Prefs().SetInt("CurrentLevel", level); }
  int GetPlayerMoney() const { return Prefs().GetInt("PlayerMoney"); }
  void SetPlayerMoney(int money) { Prefs().SetInt("PlayerMoney", money); }

  // 0 is on, 1 is off.
  int GetSoundSettings() const { return Prefs().GetInt("SoundSettings"); }
  // Since an unsaved setting reads as 0, sound stays on until a 1 is saved here.
  void SetSoundSettings(int value) { Prefs().SetInt("SoundSettings", value); }
  int GetHapticSettings() const { return Prefs().GetInt("HapticSettings"); }
  void SetHapticSettings(int value) { Prefs().SetInt("HapticSettings", value); }

  // The meters, in percent.
  float GetGoodValue() const { return Prefs().GetFloat("GoodValue"); }
  // Keeping the meter between 0 and 100 is up to the caller.
  void SetGoodValues(float value) { Prefs().SetFloat("GoodValue", value); }
  float GetEvilValue() const { return Prefs().GetFloat("EvilValue"); }
  void SetEvilValues(float value) { Prefs().SetFloat("EvilValue", value); }

  // The selected item of each kind.
  int GetHair() const { return Prefs().GetInt("Hair"); }
  // Selecting does not look at ownership, which is kept apart under the "HairButton" keys.
  void SetHair(int num) { Prefs().SetInt("Hair", num); }
  int GetDress() const { return Prefs().GetInt("Dress"); }
  void SetDress(int num) { Prefs().SetInt("Dress", num); }
  int GetExtra() const { return Prefs().GetInt("Extra"); }
  void SetExtra(int num) { Prefs().SetInt("Extra", num); }
  int GetLectern() const { return Prefs().GetInt("Lectern"); }
  void SetLectern(int num) { Prefs().SetInt("Lectern", num); }
  int GetChair() const { return Prefs().GetInt("Chair"); }
  void SetChair(int num) { Prefs().SetInt("Chair", num); }
  int GetWall() const { return Prefs().GetInt("Wall"); }
  void SetWall(int num) { Prefs().SetInt("Wall", num); }

  // 1 when item `num` is owned, which it then is for good.
  int GetHairButtonBuy(int num) const { return Owned("HairButton", num); }
  // Takes no value: with `num` 3 it sets "HairButton3" to 1, and no method here takes that back.
  void SetHairButtonBuy(int num) { Own("HairButton", num); }
  int GetDressButtonBuy(int num) const { return Owned("DressButton", num); }
  void SetDressButtonBuy(int num) { Own("DressButton", num); }
  int GetExtraButtonBuy(int num) const { return Owned("ExtraButton", num); }
  void SetExtraButtonBuy(int num) { Own("ExtraButton", num); }
  int GetLecternButtonBuy(int num) const { return Owned("LecternButton", num); }
  void SetLecternButtonBuy(int num) { Own("LecternButton", num); }
  int GetChairButtonBuy(int num) const { return Owned("ChairButton", num); }
  void SetChairButtonBuy(int num) { Own("ChairButton", num); }
  int GetWallButtonBuy(int num) const { return Owned("WallButton", num); }
  void SetWallButtonBuy(int num) { Own("WallButton", num); }

  float GetLastInterstitialTime() const { return Prefs().GetFloat("LastInterstitialTime"); }
  void UpdateLastInterstitialTime();

 private:
  void OnCreate() override { instance = this; }
  static int Owned(std::string_view kind, int num);
  static void Own(std::string_view kind, int num);
};

/// The key of one item among many: "HairButton" and 3 give "HairButton3".
std::string ItemKey(std::string_view prefix, int index);

}  // namespace vow
