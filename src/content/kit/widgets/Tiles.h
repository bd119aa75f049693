#pragma once

#include <string>
#include <vector>

#include "content/kit/widgets/Buttons.h"
#include "engine/ui/ScrollView.h"

namespace vow {

struct TileLook {
  Picture picture;      ///< An emoji, an icon or a square portrait.
  std::string caption;  ///< On a strip along the bottom: a name or a price. Without one there is no strip.
  Hue hue = hue::kPurple;
};

struct Tile {
  Ref<Object> root;
  Ref<Button> button;
  Ref<Image> background;  ///< Wears style::TileBack.
  Ref<Image> picture;
  Ref<Image> strip;  ///< Wears style::Chip.
  Ref<Text> caption;
  Ref<Object> lock;      ///< Darkens the tile under a padlock. Starts hidden.
  Ref<Object> selected;  ///< A green frame with a tick. Starts hidden.
};

/// A button that shows a thing to pick, 240 by 290 unless the place says otherwise.
Tile AddTile(Object& parent, std::string name, const TileLook& look, const Place& place, Action onClick = {});

struct GridLook {
  int lanes = 3;  ///< Columns, or rows when it scrolls sideways. 1 makes a list.
  Vec2 cell{240, 290};
  float gap = 28;
  ScrollAxis axis = ScrollAxis::Vertical;
};

/// A scrolling grid that grows as it is filled: `AddTile(grid.Content(), name, look, grid.NextCell())`.
class Grid {
 public:
  Grid(Object& parent, std::string name, const Place& place, const GridLook& look = {});

  ScrollView& View() const { return *view_; }
  Object& Content() const { return view_->content->GetObject(); }
  /// Makes room for one more, and returns its place in the content.
  Place NextCell();

 private:
  Ref<ScrollView> view_;
  GridLook look_;
  int count_ = 0;
};

struct Tab {
  std::string label;  ///< Also its button's name.
  Ref<Object> page;   ///< Shown while the tab is chosen, and hidden otherwise. Optional.
  Action onChosen;    ///< At a press. Optional.
};

/// A row of buttons of which one is lit.
class TabBar : public Component {
 public:
  struct Entry {
    Ref<Button> button;
    Ref<Object> lit;
    Ref<Object> page;
  };

  std::vector<Entry> tabs;

  void Choose(int index);
};

/// 800 by 104 unless the place says otherwise. The first tab starts chosen.
TabBar& AddTabs(Object& parent, const std::vector<Tab>& tabs, const Place& place, const Hue& hue = hue::kPink);

}  // namespace vow
