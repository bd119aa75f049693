/*
 * Builds pickable tiles, a scrolling grid to hold them and a row of tabs. A tile is a picture
 * button with layers added to its face, and the returned Tile refers to them so that callers can
 * show the lock or the selection. The grid hands out places one by one and lengthens its content
 * as it goes. Tabs pass their index to TabBar::Choose, which switches both the lit faces and the
 * pages.
 */
#include "content/kit/widgets/Tiles.h"

#include "content/kit/widgets/Icons.h"
#include "content/kit/widgets/Motions.h"
#include "content/kit/widgets/Screens.h"
#include "engine/scene/Behaviour.h"

namespace vow {
namespace {

Object& AddLock(Object& face, float iconSize) {
  Object& lock = AddImage(face, "lock", style::Flat(Color(0x35175C, 0.5f), style::kTileRadius)).GetObject();
  AddImage(lock, "icon", style::Outlined(icon::Lock(), hue::kPurple.outline),
           AtCentre(0, iconSize * 0.25f, Vec2(iconSize)));
  lock.Hide();
  return lock;
}

Object& AddSelection(Object& face) {
  const Picture frame{{.source = RoundedRect{.radius = style::kTileRadius + 8, .border = 11},
                       .color = hue::kGreen.top,
                       .bottom = hue::kGreen.bottom,
                       .grow = Vec2(8)}};
  Object& selection = AddImage(face, "selected", frame).GetObject();
  Object& disc = AddImage(selection, "tick", style::Chip(hue::kGreen),
                          {.anchor = anchor::kTopRight, .at = {-18, -18}, .size = Vec2(60)})
                     .GetObject();
  disc.Add<PopIn>();
  AddImage(disc, "icon", icon::Tick(), Filling(Vec2(7)));
  selection.Hide();
  return selection;
}

}  // namespace

Tile AddTile(Object& parent, std::string name, const TileLook& look, const Place& place, Action onClick) {
  constexpr float kInset = 14;
  Button& button = AddPictureButton(parent, std::move(name), style::TileBack(look.hue), Sized(place, {240, 290}),
                                    std::move(onClick));
  Tile tile{.root = button.GetObject(), .button = button, .background = FaceOf(button)};
  Object& face = tile.background->GetObject();
  const Vec2 size = face.Get<UiRect>().Size();
  const float stripHeight = look.caption.empty() ? 0 : std::min(size.y * 0.2f, 72.f);
  const bool isPortrait = !look.picture.coats.empty() && std::holds_alternative<Texture>(look.picture.coats[0].source);
  // On a face of 240 by 290 with a caption, the strip is 58 high and 232 remains above it. Less
  // the inset that is 218 for a portrait, and about 157 for other pictures.
  const float side = (std::min(size.x, size.y - stripHeight) - kInset) * (isPortrait ? 1 : 0.72f);
  tile.picture = AddImage(face, "picture", style::Outlined(look.picture, look.hue.outline),
                          AtCentre(0, stripHeight / 2, Vec2(side)));
  // Added before the strip, so the caption stays bright over the lock's shade.
  tile.lock = AddLock(face, side * 0.6f);
  if (stripHeight > 0) {
    tile.strip = AddImage(face, "strip", style::Chip(look.hue),
                          {anchor::kBottom, {0, kInset}, {-2 * kInset, stripHeight}, {1, 0}, anchor::kBottom});
    tile.caption = AddTitle(tile.strip->GetObject(), look.caption, Filling({12, 0}), stripHeight * 0.62f, look.hue);
  }
  tile.selected = AddSelection(face);
  return tile;
}

Grid::Grid(Object& parent, std::string name, const Place& place, const GridLook& look)
    : view_(AddScrollView(parent, std::move(name), place, look.axis, 0)), look_(look) {}

Place Grid::NextCell() {
  const int line = count_ / look_.lanes;
  const float lane = float(count_++ % look_.lanes) - float(look_.lanes - 1) / 2;
  const Vec2 pitch = look_.cell + look_.gap;
  const Vec2 end = float(line + 1) * pitch + look_.gap;
  const Vec2 middle = end - look_.gap - look_.cell / 2.f;
  if (look_.axis == ScrollAxis::Vertical) {
    view_->content->SetSize({0, end.y});
    return AtTop(lane * pitch.x, middle.y, look_.cell);
  }
  view_->content->SetSize({end.x, 0});
  // The lane is negated because y points up, which puts the first lane at the top.
  return {.anchor = anchor::kLeft, .at = {middle.x, -lane * pitch.y}, .size = look_.cell};
}

void TabBar::Choose(int index) {
  const Entry& chosen = At(tabs, index);
  for (const Entry& tab : tabs) {
    tab.lit->SetActive(&tab == &chosen);
    // Tabs may share a page: one that the chosen tab also uses is not hidden on the way.
    if (tab.page && tab.page != chosen.page) tab.page->Hide();
  }
  if (chosen.page) chosen.page->Show();
}

TabBar& AddTabs(Object& parent, const std::vector<Tab>& tabs, const Place& place, const Hue& hue) {
  Object& root =
      AddImage(parent, "tabs", style::Well(hue::kPurple, style::kRound), Sized(place, {800, 104})).GetObject();
  const float height = root.Get<UiRect>().Size().y;
  // Needs at least one tab, both for this division and for the Choose(0) at the end. Of four tabs,
  // each takes a quarter, and the first is centred at 0.125.
  const float share = 1 / float(tabs.size());
  auto& bar = root.Add<TabBar>();
  for (const Tab& tab : tabs) {
    const int index = int(bar.tabs.size());
    Button& button =
        AddPictureButton(root, tab.label, {}, {.anchor = {(float(index) + 0.5f) * share, 0.5f}, .stretch = {share, 1}},
                         Call(bar, &TabBar::Choose, index));
    // Runs on a press alone: the Choose(0) below shows the first page without calling its
    // `onChosen`.
    button.onClick.Add(tab.onChosen);
    Object& face = FaceOf(button).GetObject();
    AddLabel(face, tab.label, Filling({20, 0}), height * 0.42f, hue::kPurple.lip);
    Object& lit = AddImage(face, "lit", style::Glossy(hue, height)).GetObject();
    AddTitle(lit, tab.label, {.at = {0, height * 0.05f}, .size = {-40, 0}, .stretch = {1, 1}}, height * 0.44f, hue);
    bar.tabs.push_back({button, lit, tab.page});
  }
  bar.Choose(0);
  return bar;
}

}  // namespace vow
