#pragma once

/// Everything that screens are assembled from.

#include "content/theme/Basics.h"
#include "content/theme/Controls.h"
#include "content/theme/Frames.h"
#include "content/theme/Indicators.h"
#include "content/theme/Motion.h"
#include "content/theme/Tabs.h"
