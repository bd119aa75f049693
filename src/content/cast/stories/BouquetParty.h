#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// The bride who tosses her bouquet.
Person TossingBride();
/// Her best friend, in the sunflower hat, who should catch it.
Person BouquetFriend();
/// Those who should not: an uncle who wants it for his garden, and a lady who has married four times already.
Person KeenUncle();
Person FourTimesBride();

}  // namespace vow::cast
