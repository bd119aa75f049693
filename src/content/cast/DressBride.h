#pragma once

#include "content/cast/Roster.h"
#include "engine/render/Material.h"

namespace vow {

class FabricWearer;
struct Figure;

namespace cast {

/// The bride whose dress is sewn, in the gown and with her groom.
CoupleProfile DressCouple();
/// As she comes to the workshop.
Person BrideWithoutDress();

}  // namespace cast

/// Hearts, daisies or stars. The pattern repeats, and suits a life-size gown at 1.4 texture units to the metre.
Material Fabric(int index);

/// Gives `wearer` the three fabrics, and the bride's gown to put them on.
void SupplyFabrics(FabricWearer& wearer, const Figure& bride);

}  // namespace vow
