/*
 * Builds the calendar of daily gifts with its claim button, and the menu button that opens it.
 * Whether a gift is due is asked once, while building, and that answer decides on the badge, the
 * claim button, and whether today's tile is marked or the farewell is shown. The DailyPopupManager
 * on the start screen holds the state, while the tiles only display it: claiming goes through the
 * one button below them.
 */
#include "content/kit/effects/Effects.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/props/Furniture.h"
#include "content/screens/StartScreen.h"
#include "content/screens/menus/Menus.h"
#include "content/sets/hall/HallParts.h"
#include "engine/animation/Animator.h"
#include "game/core/money/DailyRewards.h"
#include "game/core/shapes/Visibility.h"

namespace vow {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kTileSize{264, 290};
// Leaves 26 between columns and 50 between lines. The day plate is 62 high and centred 4 above the
// tile's edge, so it sticks out by 35 and still clears the line above.
constexpr Vec2 kTilePitch{290, 340};

// The position in the array is the number of the gift, counted from 0. The amounts are captions
// only.
std::array<TileLook, DailyPopupManager::MaxDays> GiftLooks(Object& studio) {
  const auto lectern = [] { return hall::Lectern(hall::Style::Royal); };
  const auto chair = [] { return props::Chair(palette::kGold, palette::kRose); };
  return {{{Emoji{"🪙"}, "50", hue::kBlue},
           {PortraitOf(studio, "gift lectern", lectern, {-15, 200, 0}), "Lectern", hue::kPurple},
           {Emoji{"👑"}, "Hair piece", hue::kPink},
           {Emoji{"💰"}, "250", hue::kBlue},
           {Emoji{"👗"}, "Outfit", hue::kPink},
           {PortraitOf(studio, "gift chair", chair), "Chairs", hue::kPurple},
           {Emoji{"🦜"}, "A parrot and 500 coins", hue::kGold}}};
}

/// The last gift has a row to itself.
Place PlaceOfGift(int gift) {
  const int line = gift / kColumns;
  const float y = 190 + kTilePitch.y * float(line);
  // 264 + 2 * 290 = 844, the width of three tiles with their gaps.
  if (gift == DailyPopupManager::MaxDays - 1) return AtTop(0, y, {kTileSize.x + 2 * kTilePitch.x, kTileSize.y});
  return AtTop(kTilePitch.x * float(gift % kColumns - 1), y, kTileSize);
}

Object& AddClaimedMark(Object& face) {
  Object& mark = AddImage(face, "claimed", style::Flat(Color(0x35175C, 0.4f), style::kTileRadius)).GetObject();
  Object& disc = AddImage(mark, "tick", style::Chip(hue::kGreen), AtCentre(0, 25, Vec2(130))).GetObject();
  disc.Add<PopIn>().from = 2.5f;
  AddImage(disc, "icon", icon::Tick(), Filling(Vec2(14)));
  // Marks start hidden, and the manager gets them in claimedImg, in the order of the gifts.
  mark.Hide();
  return mark;
}

/// Returns the tiles.
Objects AddCalendar(const Day& day, Object& body, DailyPopupManager& gifts) {
  Objects tiles;
  for (const TileLook& look : GiftLooks(day.Root())) {
    // The tiles so far give the number of this gift, so it must be read before the new tile is
    // pushed.
    const int gift = int(tiles.size());
    const Tile tile = AddTile(body, "gift", look, PlaceOfGift(gift));
    tile.button->SetEnabled(false);
    gifts.claimedImg.emplace_back(AddClaimedMark(tile.background->GetObject()));
    AddPlate(*tile.root, "day", fmt::format("Day {}", gift + 1), AtTop(0, -4, {170, 62}), look.hue);
    tiles.push_back(tile.root);
  }
  return tiles;
}

void MarkAsToday(Object& tile) {
  // The ring grows by 14 on each side and its radius by the same, which keeps its corners in line
  // with the tile's.
  const Picture ring{{.source = RoundedRect{.radius = style::kTileRadius + 14, .border = 14},
                      .color = hue::kGreen.top,
                      .bottom = hue::kGreen.bottom,
                      .grow = Vec2(14)}};
  // As the first child, the ring is drawn behind the rest of the tile.
  AddImage(tile, "today", ring).GetObject().SetSiblingIndex(0);
  tile.Add<Throb>().amount = 0.025f;
  AddUiEffect(tile, effect::Sparkles(), {}, 0.5f);
}

}  // namespace

void AddLoginGifts(const Day& day) {
  auto& gifts = day.startScreen.Add<DailyPopupManager>();
  const Panel panel = AddPanel(day.Root(), "gifts", {.title = "Daily gifts", .size = {960, 1390}, .hue = hue::kPink});
  gifts.dailyRewardPopup = panel.root;
  const Objects tiles = AddCalendar(day, *panel.body, gifts);

  Object& card = *panel.body->Parent();
  gifts.UIAnim = panel.root->Add<Animator>();
  // The card keeps its full size until 0.7 and has shrunk to nothing at 1.
  gifts.UIAnim->Add("Close").Scale(card, {{0.7f, Vec3(1)}, {1, Vec3(0), Ease::InBack}});

  const bool due = DailyPopupManager::IsGiftDue();
  // Closing leaves the card at scale 0, so it is set back to 1 before the popup is shown;
  // otherwise a second opening would show no card.
  Button& open = AddMenuButton(day, MenuSlot::Gifts, "Gifts", Emoji{"🎁"}, hue::kPink, [&gifts, &card] {
    card.SetLocalScale(1);
    gifts.ShowDailyRewardPopup();
    gifts.CollectedDaysUI();
  });
  Object& badge = AddBadge(open.GetObject());
  badge.SetActive(due);

  // Lies in the same spot as the claim button, and so stays empty as long as a gift waits to be
  // claimed.
  Text& farewell = AddLabel(*panel.body, "", AtBottom(0, 95), 48);
  const auto sayFarewell = [&gifts, &farewell] {
    const bool done = gifts.rewardDay == DailyPopupManager::MaxDays;
    farewell.text = done ? "You have them all!" : "Come back tomorrow for more!";
  };
  // The farewell comes after ClaimReward because it reads rewardDay, and the badge is hidden here
  // because `due` is not asked again.
  Button& claim = AddButton(
      *panel.body, {.label = "Claim", .icon = Emoji{"🎁"}, .throbs = true}, AtBottom(0, 95, {520, 160}),
      InOrder({Call(gifts, &DailyPopupManager::ClaimReward), Hiding(badge), sayFarewell, Sounding(sfx::Purchase())}));
  gifts.claimButton = claim.GetObject();
  gifts.claimButton->SetActive(due);
  // Waits for the start, so that rewardDay is read then and not while building. The tiles are
  // captured by value, as the local list is gone by that time.
  WhenStarted(*panel.body,
              [&gifts, tiles, due, sayFarewell] { due ? MarkAsToday(*At(tiles, gifts.rewardDay)) : sayFarewell(); });
}

}  // namespace vow
