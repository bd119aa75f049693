#pragma once

#include "engine/ui/Picture.h"

/// White shapes for buttons and marks. Anything else is an emoji: `Emoji{"🎁"}`.
namespace vow::icon {

Silhouette Tick();
Silhouette Cross();
Silhouette Gear();
Silhouette Plus();
Silhouette Play();
Silhouette Skip();
Silhouette Lock();
/// A film camera: the mark of a rewarded video.
Silhouette Video();
Silhouette Left();
Silhouette Right();
Silhouette Retry();
Silhouette Heart();
Silhouette Star();
Silhouette Spark();

}  // namespace vow::icon
