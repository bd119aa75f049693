#pragma once

#include "engine/scene/Object.h"

namespace vow {

class Envolpe_GameFlow;
class Gift_GameFlow;
class Invitation_GameFlow;

struct CraftRoom {
  Object& root;
  Object& camera;  ///< Over the table, from the chair in front of it.
};

/// A sunny craft corner with a big table in the middle.
CraftRoom AddCraftRoom(Object& parent);
/// A frame on the table top in desk units (see CraftShapes.h), for what is put on it. The room's parent must be
/// unmoved, as `parent` must.
Object& AddDesk(Object& parent);

/// The invitation's rolls, scissors and card on the table, with their cameras, hints and screens. `level` holds what
/// begins at Play.
void AddInvitation(const CraftRoom& room, Object& level, Invitation_GameFlow& flow);

/// The letter, its names and stickers, and the envelope, with their cameras, hints and screens.
void AddEnvelope(const CraftRoom& room, Object& level, Envolpe_GameFlow& flow);

/// The open gift box, its gifts, flaps and lid, with their cameras, hints and screens.
void AddGiftBox(const CraftRoom& room, Object& level, Gift_GameFlow& flow);

}  // namespace vow
