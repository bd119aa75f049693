#pragma once

// The whole modelling kit, for files that make props, sets and figures.
#include "content/kit/modelling/Clay.h"
#include "content/kit/modelling/DetailLevel.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/modelling/Primitives.h"
