#pragma once

// Background work in one include: the executor interface, both executors and RunInBackground.
#include "engine/tasks/IBackgroundExecutor.h"
#include "engine/tasks/ManualBackgroundExecutor.h"
#include "engine/tasks/RunInBackground.h"
#include "engine/tasks/ThreadBackgroundExecutor.h"
