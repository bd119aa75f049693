#pragma once

// Everything that a screen is made of. See docs/widgets.md.
#include "content/kit/widgets/Bars.h"
#include "content/kit/widgets/Buttons.h"
#include "content/kit/widgets/HintHand.h"
#include "content/kit/widgets/Icons.h"
#include "content/kit/widgets/Labels.h"
#include "content/kit/widgets/Motions.h"
#include "content/kit/widgets/Panels.h"
#include "content/kit/widgets/Picker.h"
#include "content/kit/widgets/Screens.h"
#include "content/kit/widgets/SpeechBubble.h"
#include "content/kit/widgets/Steering.h"
#include "content/kit/widgets/StepBar.h"
#include "content/kit/widgets/Tiles.h"
