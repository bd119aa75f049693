#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class ClosetController;

/// The start screen's badges, and the haptics switch. Put it on an object that is shown all day.
class MainCanvasWarningCheck : public Behaviour {
 public:
  /// On the closet, shop and phone buttons; shown at first, and optional. Each goes once its button has been pressed,
  /// but the closet's is back whenever something there can be bought.
  Ref<Object> skinWarning, shopWarning, phoneWarning;
  Objects closedObjs;                      ///< What makes way for a closet.
  Ref<ClosetController> closetController;  ///< Optional.

  bool closetCanBuy = false;

  void SaveSkinWarning();
  void SaveShopWarning();
  void SavePhoneWarning();
  void OpenUI() { ShowAll(closedObjs); }
  void CloseUI() { HideAll(closedObjs); }

 private:
  void OnUpdate() override;
};

}  // namespace vow
