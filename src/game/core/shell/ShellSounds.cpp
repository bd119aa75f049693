/*
 * Plays click sounds for the scene's buttons and switches between the level's music and the
 * costume tunes. PlayOnly keeps at most one of the three sources going.
 */
#include "game/core/shell/ShellSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Control.h"

namespace vow {

namespace {

Ref<AudioSource> LevelMusic() {
  const std::vector<Object*> tagged = FindAllTagged("GameMusic");
  return tagged.empty() ? nullptr : &tagged.front()->Get<AudioSource>();
}

}  // namespace

void ButtonSFX::OnStart() {
  // The search runs once, and includes hidden buttons so that those on closed panels click too; a
  // button created later gets no sound.
  for (Button* button : FindAll<Button>(Search::IncludeHidden)) {
    buttons.emplace_back(button);
    button->onClick.Add(*this, &ButtonSFX::PlayClick);
  }
}

bool ButtonSFX::Covers(const Button& button) const {
  return std::any_of(buttons.begin(), buttons.end(), [&](const Ref<Button>& known) { return known.Get() == &button; });
}

void ButtonSFX::PlayClick() {
  auto& source = GetObject().Get<AudioSource>();
  source.clip = At(clips, picker_.Range(0, int(clips.size())));
  source.Play();
}

// Without a tagged object the wanted source is null, so both tunes stop and nothing starts.
void PlayCostumeSongs::CloseAllMusic() { PlayOnly(LevelMusic()); }

void PlayCostumeSongs::PlayOnly(Ref<AudioSource> wanted) {
  for (const Ref<AudioSource>& tune : {LevelMusic(), guitar, arp}) {
    if (tune && tune != wanted) tune->Stop();
  }
  // A tune already playing goes on from where it is.
  if (wanted && !wanted->IsPlaying()) wanted->Play();
}

}  // namespace vow
