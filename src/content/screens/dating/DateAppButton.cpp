#include "content/screens/dating/DateAppButton.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/StartScreen.h"
#include "content/screens/menus/MenuLock.h"
#include "engine/ui/UiRect.h"
#include "game/wardrobe/closet/MainCanvasWarningCheck.h"
#include "game/wardrobe/dating/DateApp.h"

namespace vow {
namespace {

Object& AddOffer(const Day& day, Tinder_DateAppBTN& phone) {
  const Panel panel =
      AddPanel(day.Root(), "date app offer", {.title = "Can't wait?", .size = {860, 900}, .hue = hue::kPink});
  Object& body = *panel.body;
  AddImage(body, "phone", Emoji{"💌"}, AtTop(0, 150, Vec2(200)));
  AddLabel(body, "Your next free date is on day", AtTop(0, 320, {700, 70}), 46);
  phone.day = AddTitle(body, "", AtTop(0, 420, {300, 110}), 96, hue::kPink);
  AddLabel(body, "Somebody lovely is waiting!", AtTop(0, 520, {700, 70}), 40);
  AddButton(body, {.label = "Open now", .hue = hue::kPink, .icon = icon::Video(), .throbs = true},
            AtBottom(0, 120, {560, 180}), Call(phone, &Tinder_DateAppBTN::OpenTinderBTN, true));
  SoundOnShow(*panel.root, sfx::Pop());
  return *panel.root;
}

}  // namespace

void AddDateAppButton(const Day& day) {
  Object& holder = day.startScreen.AddChild("date app");
  auto& phone = holder.Add<Tinder_DateAppBTN>();
  Button& button = AddMenuButton(day, MenuSlot::DateApp, "Dates", Emoji{"📱"}, hue::kPink,
                                 Call(phone, &Tinder_DateAppBTN::OpenTinder));

  auto& badges = day.hud.Get<MainCanvasWarningCheck>();
  badges.phoneWarning = AddMenuBadge(button);
  button.onClick.Add(Call(badges, &MainCanvasWarningCheck::SavePhoneWarning));
  // The free visit's badge sits on the other corner.
  phone.warning = AddBadge(FaceOf(button).GetObject(), "❤", hue::kGreen);
  phone.warning->name = "free date badge";
  auto& corner = phone.warning->Get<UiRect>();
  Place place = corner.GetPlace();
  place.anchor = anchor::kTopLeft;
  place.at.x = -place.at.x;
  corner.SetPlace(place);
  phone.rvWarning = AddOffer(day, phone);
}

}  // namespace vow
