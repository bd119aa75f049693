#include "game/core/flow/SavedKeys.h"

#include <algorithm>
#include <cctype>

namespace vow {
namespace {

constexpr std::string_view kKeys[] = {
    // Progress, and the way back from direct play.
    "Day", "CurrentLevel", "RestartLevelEvent", "FirstAppOpen", "MinigameBeforeScene", "IsMinigameDirect", "NameSave",
    "Name",
    // Money, tickets, settings and the meters.
    "PlayerMoney", "Ticket", "SoundSettings", "HapticSettings", "HapticOpen", "GoodValue", "EvilValue",
    // Adverts and gifts.
    "LastInterstitialTime", "InterstitialImpressions", "RewardedImpressions", "RewardDay", "LastLoginDate",
    "ClaimedReward", "LastWatchedAdDateShop2", "RewardLectern", "RewardHair", "RewardDress", "RewardChair",
    // Looks: the closets, the shops and the upgrade store.
    "Parrot", "Hair", "Dress", "Extra", "Lectern", "Chair", "Wall", "CharHair", "CharDress", "Glasses", "Pet_CharHair",
    "Pet_CharDress", "PetActive", "LecternIndex", "ChairIndex", "WallIndex", "LecternPrice", "ChairPrice", "WallPrice",
    "LecternSkin", "ChairSkin", "WallSkin", "ShopTutPlayed",
    // The main menu's badges, once their screen has been seen.
    "SkinWarning", "ShopWarning", "PhoneWarning",
    // The personality quiz, and what a minigame carries into later days.
    "PersonalityTestTaken", "LastTestTime", "WomanDressMinigame",
    // The dating mode, and the looks of its closet.
    "DateSceneBeforeIndex", "DateEnd", "FirstMatchDone", "AllMatchDone", "DateCat", "Date_CharHair", "Date_CharDress"};

constexpr std::string_view kPrefixes[] = {"ChapterDay",         "IsOpenChapter",       "IsDoneChapter",
                                          "ChapterShowed",      "MinigameUnlocked",    "IsRvPlayed",
                                          "HairButton",         "DressButton",         "ExtraButton",
                                          "LecternButton",      "ChairButton",         "WallButton",
                                          "HairIsSold",         "DressIsSold",         "HairIsSelected",
                                          "DressIsSelected",    "Pet_HairIsSold",      "Pet_DressIsSold",
                                          "Pet_HairIsSelected", "Pet_DressIsSelected", "Date_HairIsSold",
                                          "Date_DressIsSold",   "Date_HairIsSelected", "Date_DressIsSelected",
                                          "MatchedElement",     "DateAlreadyChoosen",  "AlreadyDated",
                                          "NiceDate",           "SecondDate",          "Object"};

bool IsIndex(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::span<const std::string_view> SavedKeys() { return kKeys; }
std::span<const std::string_view> SavedKeyPrefixes() { return kPrefixes; }

bool IsSavedKey(std::string_view key) {
  if (std::ranges::find(kKeys, key) != std::end(kKeys)) return true;
  return std::ranges::any_of(kPrefixes, [&](std::string_view prefix) {
    return key.starts_with(prefix) && IsIndex(key.substr(prefix.size()));
  });
}

}  // namespace vow
