#pragma once

#include "engine/render/Material.h"

namespace vow {

class FabricWearer;
struct Figure;

/// Hearts, daisies or stars. The pattern repeats, and suits a life-size gown at 1.4 texture units to the metre.
Material Fabric(int index);
/// Gives `wearer` the three fabrics, and the bride's gown to put them on.
void SupplyFabrics(FabricWearer& wearer, const Figure& bride);

}  // namespace vow
