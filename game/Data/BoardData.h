#pragma once

#include "game/Data/TemplateData.h"

namespace game {

// One board of the play order.
struct BoardData {
    TemplateData templateData;
};

}  // namespace game
