/*
 * Counts what a radar finds in the robbery and moves the search on when there is enough. Found
 * handles each thing and raises index, OnUpdate compares that with Needed, and the subclass's
 * Onward starts its Thief_Gameflow routine.
 */
#include "game/minigames/investigation/thief/ThiefRadars.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/minigames/investigation/thief/Thief_Gameflow.h"

namespace vow {

void Thief_ObjectReference::CheckWiring(Wiring& wiring) const { wiring.Need(referencedObject, "referencedObject"); }

void ThiefRadar::OnStart() { flow = Find<Thief_Gameflow>(Search::IncludeHidden); }

void ThiefRadar::Found(Collider& thing) {
  thing.SetEnabled(false);
  Object& shown = *thing.GetObject().Get<Thief_ObjectReference>().referencedObject;
  // The callback keeps its own links to the thing and the sound, so it does not reach back into
  // the radar.
  tween::PunchScale(shown, Vec3(kPunch), kPunchSeconds, 1, 1).OnComplete(shown, [link = Ref(shown), sound = source] {
    tween::Scale(*link, 0, kShrinkSeconds);
    if (sound) sound->Play();
  });
  ++index;
}

void ThiefRadar::OnUpdate() {
  // flowUsed keeps later frames, where index is still high enough, from starting the stage again.
  if (index < Needed() || flowUsed) return;
  flowUsed = true;
  // Switched off, so that it finds nothing in the next stage's scene.
  GetObject().Get<Collider>().SetEnabled(false);
  if (auto* own = GetObject().TryGet<AudioSource>()) own->Stop();
  Onward();
}

void ThiefRadar::CheckWiring(Wiring& wiring) const {
  HoldOverRadar::CheckWiring(wiring);
  wiring.Need(source, "source");
}

void Thief_ObjectRadar::Onward() { StartRoutine(flow->OpenResearchScene()); }

void ThiefGlassRadar::Onward() {
  GetObject().Parent()->SetLocalScale(0);  // The glass, at once.
  StartRoutine(flow->StartFingerPrintMatch());
}

}  // namespace vow
