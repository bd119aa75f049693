#pragma once

#include "engine/audio/AudioClip.h"

// The sound effects, all balanced to be played at volume 1.
namespace vow::sfx {

// The screens
AudioClip Tap();
AudioClip Pop();
AudioClip Whoosh();
AudioClip Coin();
AudioClip CoinShower();
AudioClip Purchase();
AudioClip Refuse();
AudioClip Stamp();
AudioClip Right();
AudioClip Wrong();
AudioClip Page();
AudioClip Tick();
AudioClip Ding();
AudioClip Sparkle();

// Jingles
AudioClip Win();
AudioClip Fail();
AudioClip LoaderJingle();
AudioClip ChapterFanfare();
AudioClip Shock();
AudioClip DrumRoll();

// People and animals
AudioClip Kiss();
AudioClip Cry();    ///< Loops.
AudioClip Cheer();  ///< A crowd.
AudioClip Applause();
AudioClip Gasp();       ///< A crowd.
AudioClip Boo();        ///< A crowd.
AudioClip BabyCry();    ///< Loops.
AudioClip Heartbeat();  ///< Loops.
AudioClip Footstep();
AudioClip Slap();
AudioClip Punch();
AudioClip Gulp();
AudioClip Bark();
AudioClip Meow();
AudioClip Parrot();

// Things
AudioClip Door();
AudioClip Lock();
AudioClip Knock();
AudioClip Bell();
AudioClip PhoneRing();  ///< Loops.
AudioClip CameraShutter();
AudioClip Handcuffs();
AudioClip JailDoor();
AudioClip Lever();
AudioClip Beep();
AudioClip Spin();
AudioClip WoodBreak();
AudioClip GlassBreak();
AudioClip MetalDrop();
AudioClip Thud();
AudioClip Splash();
AudioClip Snip();
AudioClip Arrow();
AudioClip CarHorn();
AudioClip Crash();
AudioClip Explosion();
AudioClip Thunder();

// The uncanny
AudioClip Magic();
AudioClip Poof();
AudioClip AlienWarble();
AudioClip Zap();

// Loops
AudioClip PenLoop();
AudioClip ScratchLoop();
AudioClip MachineHumLoop();
AudioClip SewingLoop();
AudioClip CuttingLoop();  ///< Scissors at work.
AudioClip FoldingLoop();  ///< Paper creased and smoothed.
AudioClip CreakLoop();
AudioClip ScrewLoop();
AudioClip SirenLoop();
AudioClip SprayLoop();
AudioClip FireLoop();
AudioClip EngineLoop();

}  // namespace vow::sfx
