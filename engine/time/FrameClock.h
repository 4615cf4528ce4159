#pragma once

// The frame clocks in one include: the interface, the fixed-step clock and the wall clock.
#include "engine/time/IFrameClock.h"
#include "engine/time/ManualFrameClock.h"
#include "engine/time/WallFrameClock.h"
