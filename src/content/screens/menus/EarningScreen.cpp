/*
 * Builds the panel that offers coins and tickets, and a separate menu button for the daily money.
 * Both ways to the daily money call the same DailyMoneyReminder on the hud, which holds the button
 * and badge of each. AddEarningScreen adds that component and AddDailyMoney fetches it, so
 * AddEarningScreen has to run first.
 */
#include "content/screens/StartScreen.h"
#include "content/screens/menus/MenuRows.h"
#include "content/screens/menus/Menus.h"
#include "game/core/money/DailyRewards.h"
#include "game/core/money/Earning.h"

namespace vow {
namespace {

// Wells are 216 high, which leaves 24 between them.
constexpr float kRowPitch = 240;
constexpr int kDaysBetweenPaydays = 5;

struct Offer {
  const char* title;
  const char* note;
  const char* emoji;
  Hue hue;
  int amount;
};

/// Returns its button.
Button& AddOffer(const Panel& panel, const Offer& offer, Action take) {
  // The number of children gives the row, so the centres fall at 120, 360, 600 and 840. This holds
  // because an offer adds just one child to the body, its well, and puts the rest inside that.
  const float y = kRowPitch * (float(panel.body->Children().size()) + 0.5f);
  Object& well =
      AddImage(*panel.body, offer.title, style::Well(offer.hue), AtTop(0, y, {row::kWidth, 216})).GetObject();
  row::AddPicture(well, offer.hue, Emoji{offer.emoji});
  row::AddHeading(well, offer.title);
  row::AddNote(well, offer.note);
  return AddButton(well, {fmt::format("+{}", offer.amount), hue::kGreen, icon::Video(), "Take"}, row::kButton,
                   std::move(take));
}

}  // namespace

Object& AddEarningScreen(const Frame& frame) {
  // True for scenes 5, 10, 15 and so on, and for scene 0 too.
  const bool payday = frame.scene.Index() % kDaysBetweenPaydays == 0;
  // The height follows the number of offers: 860 for three and 1100 for four. An offer added below
  // needs its row counted here.
  const Panel panel =
      AddPanel(frame.Root(), "earning screen",
               {.title = "Top up", .size = {960, 140 + kRowPitch * (payday ? 4.f : 3.f)}, .hue = hue::kGold});

  auto& daily = frame.hud.Add<DailyMoneyReminder>();
  daily.interactable2 =
      AddOffer(panel, {"Daily money", "A fresh bag of coins every day.", "💰", hue::kGreen, DailyMoneyReminder::kMoney},
               Call(daily, &DailyMoneyReminder::GiveDailyReward));
  daily.warningShop = AddBadge(daily.interactable2->GetObject());

  auto& earning = frame.hud.Add<TicketPopUp>();
  AddOffer(panel, {"Tip jar", "Coins from your happy couples.", "🪙", hue::kBlue, TicketPopUp::kMoney},
           Call(earning, &TicketPopUp::RV_EarnMoney));
  AddOffer(panel, {"Ticket booth", "Each ticket skips one video.", "🎟", hue::kGold, TicketPopUp::kTickets},
           Call(earning, &TicketPopUp::RV_EarnTicket));
  if (payday) {
    // The component exists on the hud only on a payday.
    AddOffer(panel, {"Payday", "The boss is in a good mood today!", "🐷", hue::kPurple, WatchRewardedAdForMoney::kMoney},
             Call(frame.hud.Add<WatchRewardedAdForMoney>(), &WatchRewardedAdForMoney::WatchAD));
  }
  return *panel.root;
}

void AddDailyMoney(const Day& day) {
  auto& daily = day.hud.Get<DailyMoneyReminder>();
  daily.interactable = AddMenuButton(day, MenuSlot::FreeMoney, fmt::format("Free {}", DailyMoneyReminder::kMoney),
                                     Emoji{"💰"}, hue::kGreen, Call(daily, &DailyMoneyReminder::GiveDailyReward));
  daily.warning = AddBadge(daily.interactable->GetObject());
}

}  // namespace vow
