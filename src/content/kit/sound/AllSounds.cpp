/*
 * Builds a flat catalogue of the sounds, with a name and a kind for each entry. Effects, loops and
 * music are listed by hand and go in under the names their clips carry. The voices come last:
 * AddVoice samples one speaker at a time and makes up the names itself. A new sound does not show
 * up here until it is added to one of the lists.
 */
#include "content/kit/sound/AllSounds.h"

#include "content/kit/sound/Contraptions.h"
#include "content/kit/sound/Music.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/sound/Voice.h"

namespace vow {
namespace {

// Adds seven samples of one speaker. For "old-man" the names run from "voice-old-man-line" to
// "voice-old-man-ouch", so `who` has to differ between calls to keep the names apart.
void AddVoice(std::vector<ListedSound>& all, const std::string& who, const Voice& speaker) {
  const std::string prefix = "voice-" + who;
  all.push_back({prefix + "-line", voice::Say(speaker, "We met on Monday. Will you marry us?")});
  all.push_back({prefix + "-laugh", voice::Laugh(speaker)});
  all.push_back({prefix + "-evil-laugh", voice::EvilLaugh(speaker)});
  // The one sample that is made as a loop. The others leave the kind out and get the default,
  // Effect.
  all.push_back({prefix + "-cry", voice::Cry(speaker), SoundKind::Loop});
  all.push_back({prefix + "-gasp", voice::Gasp(speaker)});
  all.push_back({prefix + "-scream", voice::Scream(speaker)});
  all.push_back({prefix + "-ouch", voice::Ouch(speaker)});
}

}  // namespace

std::vector<ListedSound> AllSounds() {
  using namespace sfx;
  using namespace music;
  std::vector<ListedSound> all;
  // Takes the kind once for a whole list, so a clip put in the wrong list is labelled wrongly.
  const auto add = [&](SoundKind kind, std::initializer_list<AudioClip> clips) {
    for (const AudioClip& clip : clips) all.push_back({clip.Name(), clip, kind});
  };
  add(SoundKind::Effect, {Tap(),           Pop(),         Whoosh(),    Coin(),      CoinShower(),   Purchase(),
                          Refuse(),        Stamp(),       Right(),     Wrong(),     Page(),         Tick(),
                          Ding(),          Sparkle(),     Win(),       Fail(),      LoaderJingle(), ChapterFanfare(),
                          Shock(),         DrumRoll(),    Kiss(),      Cheer(),     Applause(),     Gasp(),
                          Boo(),           Footstep(),    Slap(),      Punch(),     Gulp(),         Bark(),
                          Meow(),          Parrot(),      Door(),      Lock(),      Knock(),        Bell(),
                          CameraShutter(), Handcuffs(),   JailDoor(),  Lever(),     Beep(),         Spin(),
                          WoodBreak(),     GlassBreak(),  MetalDrop(), Thud(),      Splash(),       Snip(),
                          Arrow(),         CarHorn(),     Crash(),     Explosion(), Thunder(),      Magic(),
                          Poof(),          AlienWarble(), Zap()});
  add(SoundKind::Effect, {LoveMeterRun()});
  // Cry() is the one in sfx. The voice namespace is not opened here, so its Cry, which takes a
  // speaker, does not compete.
  add(SoundKind::Loop,
      {Cry(), BabyCry(), Heartbeat(), PhoneRing(), PenLoop(), ScratchLoop(), MachineHumLoop(), SewingLoop(),
       CuttingLoop(), FoldingLoop(), CreakLoop(), ScrewLoop(), SirenLoop(), SprayLoop(), FireLoop(), EngineLoop()});
  add(SoundKind::Music, {Hall(), Outdoors(), Suspense(), Shop(), music::Action(), Harp(), Guitar(), Romance()});
  AddVoice(all, "woman", voice::kWoman);
  AddVoice(all, "man", voice::kMan);
  AddVoice(all, "old-woman", voice::kOldWoman);
  AddVoice(all, "old-man", voice::kOldMan);
  AddVoice(all, "child", voice::kChild);
  AddVoice(all, "brute", voice::kBrute);
  AddVoice(all, "robot", voice::kRobot);
  return all;
}

}  // namespace vow
