#pragma once

#include "game/Data/TemplateData.h"

namespace game {

// One scenery: its template object and where it stands.
struct EnvironmentData {
    TemplateData templateData;
};

}  // namespace game
