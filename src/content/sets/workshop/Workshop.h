#pragma once

#include "engine/scene/Object.h"

namespace vow {

class Animator;
class MakeDress;

/// The dressmaker's room, seen from behind its work table. What is put in it is measured in metres as usual.
Object& AddWorkshop(Object& parent);

/// The three bolts on the table, the dress form that shows the chosen one, their camera and their screen.
void AddFabricChoice(Object& room, Object& level, MakeDress& dress);

/// The hidden cloth and machine, their camera and their screen. `client` frets when the machine does.
void AddSewing(Object& room, Object& level, MakeDress& dress, Animator& client);

}  // namespace vow
